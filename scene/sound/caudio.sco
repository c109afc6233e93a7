; A small dial clicks on by one.
; level: soft
i "Metal"   0 .035 -5 2100 .4
i "Wood"    .018 .06 0 1050 .4
i "Room"    0 .5 -24 .3
