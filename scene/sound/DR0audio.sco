; Something growls in the dark.
; level: loud
i "Dragon"  0 1.7 0 38 56 33 .7 .55
i "Air"     0 1.7 -17 420 240 1 .3 .6
i "Room"    0 3.2 -10 .72
