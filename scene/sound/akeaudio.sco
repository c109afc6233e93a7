; The drawer unlocks: a spring runs and the bolt drops inside the desk.
i "Metal"   0 .06 -9 1700 .5
i "Ratchet" .04 .15 -8 1300 45 80
i "Metal"   .21 .3 -1 820 .7
i "Wood"    .21 .18 0 190 .5
i "Metal"   .27 .4 -11 2250 .4
i "Room"    0 1.1 -16 .4
