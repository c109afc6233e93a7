; A screw is turned twice, and drops out.
i "Ratchet" 0 .13 -2 1500 55 85
i "Creak"   0 .14 -15 780 420 640
i "Ratchet" .19 .13 -2 1620 60 100
i "Creak"   .19 .14 -15 820 500 780
i "Metal"   .4 .2 -3 2900 .6
i "Metal"   .49 .14 -9 2950 .6
i "Metal"   .545 .12 -15 2900 .6
i "Room"    0 1.1 -20 .35
