; The frame's second corner is tapped.
; level: soft
i "Wood"    0 .13 0 440 .4
i "Glass"   .008 .09 -21 2130 .3
i "Room"    0 .6 -20 .35
