; A page is turned.
; level: soft
i "Crackle" 0 .17 -4 3200 500 150
i "Air"     0 .22 -3 1200 3400 1.2 .55 .6
i "Air"     .17 .07 -2 1100 600 1.5 .1 0
i "Room"    0 .7 -22 .35
