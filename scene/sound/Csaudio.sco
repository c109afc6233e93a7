; The card slides through the reader, which chirps and thinks.
i "Air"     0 .2 -4 1700 3800 .8 .5 .3
i "Wood"    .18 .05 -5 950 .5
i "Beep"    .27 .08 -4 93 93 .2
{ 4 N
  i "Beep"    [.5+$N*.16] .04 -13 81 81 .4
}
i "Room"    0 1.8 -16 .6
