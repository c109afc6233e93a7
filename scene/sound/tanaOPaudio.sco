; A cupboard opens: its catch lets go and the hinge creaks.
i "Wood"    0 .13 0 250 .6
i "Metal"   0 .05 -10 1500 .5
i "Creak"   .06 .48 -5 330 55 190
i "Air"     .08 .45 -20 350 700 1.2 .5 0
i "Wood"    .52 .14 -9 180 .3
i "Room"    0 1.2 -16 .4
