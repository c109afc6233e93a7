; The dragon hits the floor, and grit rains down.
; level: loud
i "Thump"   0 1 0 150 42
i "Stone"   0 .45 -2 95 .8
i "Stone"   0 .25 -3 310 .8
i "Fire"    0 1.3 -1 2300 300 .02
i "Thump"   .26 .5 -8 120 48
i "Crackle" .12 1.4 -16 2000 130 10
i "Stone"   .48 .08 -16 620 .5
i "Stone"   .71 .07 -19 830 .5
i "Stone"   .98 .06 -23 710 .5
i "Room"    0 3 -10 .74
