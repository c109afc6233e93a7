; The punch lands: steel on scales, and a blast.
; level: loud
i "Thump"   0 .55 0 260 55
i "Metal"   0 .55 -3 265 1
i "Metal"   0 .45 -5 690 .9
i "Stone"   0 .14 -2 380 .9
i "Fire"    0 .75 0 5000 400 .02
i "Crackle" .04 .6 -12 2300 200 25
i "Room"    0 2.1 -11 .7
