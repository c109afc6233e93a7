; The dragon breathes fire: it catches, and roars on.
; level: loud
i "Thump"   0 .35 -5 160 55
i "Fire"    0 .5 -2 900 3500 .1
i "Fire"    .08 1.7 0 3600 1100 .4
i "Crackle" .05 1.6 -11 3200 90 35
i "Dragon"  0 .8 -11 75 105 60 1 1
i "Room"    0 2.8 -14 .66
