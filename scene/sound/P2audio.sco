; The dragon topples: a rush of air, a last groan and cracking stone.
; level: loud
i "Air"     0 .7 -1 1500 200 .8 .45 .4
i "Dragon"  0 .7 -6 120 100 42 .8 .7
i "Stone"   0 .16 -4 220 .6
i "Stone"   .22 .16 -6 170 .6
i "Stone"   .38 .18 -4 135 .6
i "Drag"    .1 .55 -6 90 900 22
i "Room"    0 1.9 -12 .68
