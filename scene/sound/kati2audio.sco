; The power cover's screw comes out, and bounces on glass.
; level: soft
i "Metal"   0 .08 0 1950 .6
i "Glass"   .1 .2 -2 3100 .7
i "Glass"   .2 .15 -7 3130 .7
i "Glass"   .265 .12 -12 3080 .7
i "Glass"   .305 .12 -17 3110 .7
i "Room"    0 .9 -20 .35
