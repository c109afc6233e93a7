; The device boots: a sweep, a chatter of data and a ready tone.
i "Beep"    0 .18 -5 57 81 .25
{ 3 N
  i "Beep"    [.2+$N*.11] .04 -8 [88+$N*2] [88+$N*2] .4
  i "Beep"    [.255+$N*.11] .04 -9 [81+$N*2] [81+$N*2] .4
}
i "Beep"    .56 .28 -3 81 81 .15
i "Beep"    .56 .28 -7 88 88 .15
i "Motor"   0 .6 -19 70 110 600
i "Room"    0 1.5 -15 .5
