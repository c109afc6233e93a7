; The card is accepted, and the safe's three bolts draw back.
; level: loud
i "Beep"    0 .08 -9 86 86 .2
i "Beep"    .09 .16 -9 93 93 .2
i "Motor"   .15 .8 -14 85 120 700
{ 3 N
  i "Drag"    [.2+$N*.26] .12 -12 380 2600 60
  i "Metal"   [.3+$N*.26] .4 [-3+$N] [310-$N*42] .8
  i "Thump"   [.3+$N*.26] .2 -5 160 75
}
i "Room"    0 2.3 -12 .68
