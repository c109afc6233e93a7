; A question: two notes that rise, as a voice would.
i "Celesta" 0 .35 -2 77
i "Marimba" 0 .2 -8 65
i "Celesta" .11 .6 0 84
i "Marimba" .11 .25 -8 72
i "Room"    0 1.2 -15 .55
