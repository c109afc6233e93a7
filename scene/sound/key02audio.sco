; The key turns: pins ride over it, and the bolt shoots back.
i "Metal"   0 .1 -9 2700 .5
i "Ratchet" .02 .25 -5 1850 22 48
i "Drag"    .1 .2 -17 620 3400 60
i "Metal"   .3 .35 0 560 .8
i "Wood"    .3 .24 0 125 .6
i "Metal"   .37 .3 -11 2450 .5
i "Room"    0 1.3 -14 .45
