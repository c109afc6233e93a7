; The frame's fourth corner is tapped.
; level: soft
i "Wood"    0 .12 0 587 .3
i "Glass"   .01 .1 -21 2700 .3
i "Room"    0 .6 -20 .35
