; A burst of flame hits: sharp and searing, between the heavy ones.
i "Stone"   0 .07 -6 420 .7
i "Fire"    0 .2 -2 6000 1700 .03
i "Air"     0 .17 -5 4200 1500 .9 .04 .5
i "Crackle" 0 .2 -9 4200 320 80
i "Room"    0 .9 -20 .5
