; The power comes on: a relay, a spark and a hum that winds up.
i "Metal"   0 .06 -4 760 .6
i "Crackle" 0 .2 -9 3800 400 60
i "Motor"   .02 .85 -4 48 120 520
i "Beep"    .05 .75 -16 55 91 .1
i "Room"    0 1.5 -17 .45
