; Something small is lifted: a light knock, and a higher one as it comes free.
; level: soft
i "Wood"    0 .07 -4 480 .5
i "Air"     .01 .08 -14 1300 2600 .8 .5 .4
i "Wood"    .065 .1 0 720 .5
i "Room"    0 .6 -20 .35
