; The rocket punch fires, and screams away.
; level: loud
i "Metal"   0 .14 -5 540 .8
i "Thump"   0 .28 -1 240 70
i "Fire"    .01 1.2 -1 1800 6500 .2
i "Air"     .03 1.15 -5 700 3800 .18 .45 .1
i "Motor"   .03 1.1 -13 110 420 1400
i "Room"    0 2.2 -14 .62
