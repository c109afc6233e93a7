; The guide book flashes: a rush of light and a shower of chimes.
i "Bell"    0 1.3 -2 84
i "Air"     0 1.1 -13 900 7000 .6 .3 .2
{ 3 N
  i "Celesta" [$N*.24] .9 [-4-$N*2] [72+$N*12]
  i "Celesta" [$N*.24+.06] .9 [-4-$N*2] [76+$N*12]
  i "Celesta" [$N*.24+.12] .9 [-4-$N*2] [79+$N*12]
  i "Celesta" [$N*.24+.18] .9 [-4-$N*2] [81+$N*12]
}
i "Strings" 0 1.5 -16 72 .5 2500
i "Strings" 0 1.5 -17 79 .5 2500
i "Room"    0 3 -8 .75
