; The dragon roars.
; level: loud
i "Dragon"  0 1.9 0 85 165 62 1.15 .5
i "Dragon"  .03 1.8 -6 48 74 38 .75 .7
i "Dragon"  .08 1.5 -10 240 390 190 1.8 .25
i "Thump"   0 .5 -7 120 50
i "Room"    0 3.6 -10 .74
