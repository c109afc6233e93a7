; The safe's door: the seal breaks, and a ton of steel groans open for two seconds.
; level: loud
i "Metal"   0 1.1 -1 115 .9
i "Metal"   0 .8 -4 395 .9
i "Thump"   0 .5 -2 140 50
i "Air"     .04 .8 -11 4500 1600 1 .08 .1
i "Creak"   .25 1.2 -5 230 24 75
i "Creak"   1 1.1 -9 340 130 62
i "Drag"    .2 1.9 -8 80 600 14
i "Metal"   2 1 -2 92 .6
i "Metal"   2 .8 -5 310 .8
i "Thump"   2 .5 -3 110 48
i "Room"    0 4 -10 .72
