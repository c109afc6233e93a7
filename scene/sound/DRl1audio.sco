; The beam strikes the dragon's eyes, and it shrieks.
; level: loud
i "Glass"   0 .8 -7 2350 .4
i "Air"     0 .4 -12 2500 7000 .6 .1 0
i "Dragon"  .05 1 0 260 520 210 1.8 .25
i "Dragon"  .07 .95 -8 110 190 90 1.1 .7
i "Room"    0 2.4 -11 .7
