; The dragon draws a long, rattling breath.
i "Air"     0 .3 -10 350 450 .8 .15 .4
i "Air"     0 1.1 0 330 1500 .5 .8 .35
i "Air"     0 1.1 -8 1100 3400 .5 .8 .35
i "Dragon"  0 .95 -13 40 52 78 .9 .9
i "Room"    0 2.2 -13 .66
