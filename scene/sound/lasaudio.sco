; Game over: a lament falls to a minor chord, under a tolling bell.
; level: loud
i "Timpani" 0 1.2 -2 38
i "Brass"   0 .42 -5 69 .7
i "Brass"   .42 .42 -5 67 .7
i "Brass"   .84 .42 -5 64 .7
i "Strings" 0 1.35 -11 58 .05 1500
i "Strings" 0 .9 -9 43 .05 1100
i "Strings" .84 .5 -9 45 .05 1100
i "Strings" 1.26 1.6 -4 62 .04 1700
i "Strings" 1.26 1.6 -9 53 .1 1300
i "Strings" 1.26 1.6 -7 38 .1 900
i "Bell"    1.26 2 -4 62
i "Timpani" 1.26 1.5 -1 38
i "Room"    0 4.5 -10 .75
