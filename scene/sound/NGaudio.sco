; Refused: two low buzzes.
i "Beep"    0 .13 0 52 52 1
i "Beep"    0 .13 -5 53 53 1
i "Beep"    .18 .32 0 52 51.5 1
i "Beep"    .18 .32 -5 53 52.5 1
i "Room"    0 1 -22 .4
