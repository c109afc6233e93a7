; The frame's third corner is tapped.
; level: soft
i "Wood"    0 .12 0 523 .35
i "Glass"   .006 .1 -21 2400 .3
i "Room"    0 .6 -20 .35
