; The escape is made: a fanfare.
; level: loud
{ 3 N
  i "Brass"   [$N*.12] .1 -3 72 .6
  i "Snare"   [$N*.12] .12 -13
}
i "Brass"   .36 .34 -2 77 .6
i "Brass"   .36 .34 -8 69 0
i "Timpani" .36 .6 -5 41
i "Brass"   .72 .22 -2 77 .5
i "Brass"   .72 .22 -7 73 .5
i "Brass"   .96 .22 -2 79 .5
i "Brass"   .96 .22 -7 75 .5
i "Timpani" .96 .4 -7 48
i "Brass"   1.2 1.1 -2 81 .3
i "Brass"   1.2 1.1 -6 77 .3
i "Brass"   1.2 1.1 -7 72 .5
i "Strings" 1.2 1.5 -5 53 .02 1800
i "Timpani" 1.2 1.3 -1 41
i "Cymbal"  1.2 1.6 -9
i "Celesta" 1.2 1 -6 89
i "Celesta" 1.32 1 -6 93
i "Celesta" 1.44 1 -6 96
i "Celesta" 1.56 1.3 -6 101
i "Room"    0 4.2 -10 .72
