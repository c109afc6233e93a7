; Dread rises in the open safe for 5.5 s, with a heartbeat at each glimpse of the dragon.
; level: loud
i "Rise"    0 5.4 0 33 45
i "Rise"    0 5.4 -4 45 57
i "Rise"    0 5.4 -7 51 63
i "Rise"    1.5 3.9 -11 64 76
i "Air"     0 5.4 -17 180 2200 .7 .93 .2
{ 4 N
  i "Thump"   [2.3+$N*.7] .35 [-3+$N] 130 55
  i "Thump"   [2.5+$N*.7] .3 [-8+$N] 110 50
}
i "Room"    0 6.6 -14 .55
