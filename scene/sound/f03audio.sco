; A burst of flame hits: low and heavy. It is short, for it comes many times a second.
i "Thump"   0 .17 -3 210 75
i "Fire"    0 .26 0 3000 600 .03
i "Crackle" 0 .18 -12 2500 250 60
i "Room"    0 .9 -20 .5
