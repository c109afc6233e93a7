; The black wall rises by one step, which takes a second: a clank, a motor and a grinding slab.
; level: loud
i "Metal"   0 .4 -4 190 .8
i "Metal"   0 .3 -6 505 .7
i "Thump"   0 .3 -3 140 60
i "Motor"   .02 .85 -8 62 78 420
i "Drag"    .02 .88 -1 135 1200 24
i "Ratchet" .08 .68 -11 520 13 15
i "Stone"   .8 .2 -4 130 .5
i "Room"    0 1.9 -13 .55
