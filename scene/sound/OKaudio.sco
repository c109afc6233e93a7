; Accepted: the device sings a major chord upwards.
i "Beep"    0 .09 -3 76 76 .3
i "Beep"    .09 .09 -3 80 80 .3
i "Beep"    .18 .09 -3 83 83 .3
i "Beep"    .27 .35 -2 88 88 .2
i "Celesta" .27 .9 -3 88
i "Celesta" .27 .9 -8 95
i "Room"    0 1.7 -13 .6
