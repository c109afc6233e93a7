; A book is closed: a riffle of pages and a padded clap.
; level: soft
i "Crackle" 0 .08 -10 2400 500 300
i "Air"     0 .1 -8 2000 700 1.2 .5 .4
i "Wood"    .075 .1 0 230 .25
i "Thump"   .075 .1 -7 210 120
i "Room"    0 .7 -20 .35
