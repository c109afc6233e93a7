; The dial box: its catch snaps and the tin lid swings up.
i "Metal"   0 .08 -2 1650 .7
i "Metal"   .03 .25 -5 520 .5
i "Creak"   .06 .24 -15 720 260 520
i "Metal"   .3 .38 -1 410 .5
i "Room"    0 1.2 -17 .4
