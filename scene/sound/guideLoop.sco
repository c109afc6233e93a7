; The guide's waltz: sixteen bars in F for flute, harp and strings. Times are in beats.
; loop: 30
; level: normal
t 0 96

; One bar of accompaniment: its number from 0, the bass, and three notes of the chord.
#define BAR(N'BASS'A'B'C) #
i "Harp"    [$N*3]     4   -4  $BASS
i "Harp"    [$N*3+.5]  2.5 -11 $A
i "Harp"    [$N*3+1]   2.5 -8  $B
i "Harp"    [$N*3+1.5] 2.5 -9  $C
i "Harp"    [$N*3+2]   2   -10 $B
i "Harp"    [$N*3+2.5] 1.5 -13 $A
i "Strings" [$N*3]     3.6 -22 $A .6 1000
i "Strings" [$N*3]     3.6 -23 $B .6 1000
i "Strings" [$N*3]     3.6 -24 $C .6 1000
#
$BAR(0'53'57'60'65)
$BAR(1'52'57'60'64)
$BAR(2'46'58'62'65)
$BAR(3'45'57'60'65)
$BAR(4'43'58'62'65)
$BAR(5'50'57'62'65)
$BAR(6'43'55'59'65)
$BAR(7'48'55'60'64)
$BAR(8'53'57'60'65)
$BAR(9'49'57'64'67)
$BAR(10'50'57'62'65)
$BAR(11'48'57'63'65)
$BAR(12'46'58'62'65)
$BAR(13'46'58'61'65)
$BAR(14'48'55'58'60)
$BAR(15'41'57'60'65)

; The tune
i "Flute" 0     1    -8 69  ; bar 1
i "Flute" 1     1    -8 72
i "Flute" 2     1    -8 77
i "Flute" 3     2    -8 76
i "Flute" 5     1    -8 72
i "Flute" 6     1.5  -8 74
i "Flute" 7.5   0.5  -8 77
i "Flute" 8     1    -8 74
i "Flute" 9     2.5  -8 72
i "Flute" 12    1    -8 70  ; bar 5
i "Flute" 13    1    -8 74
i "Flute" 14    1    -8 79
i "Flute" 15    1.5  -8 77
i "Flute" 16.5  0.5  -8 76
i "Flute" 17    1    -8 74
i "Flute" 18    1    -8 71
i "Flute" 19    1    -8 74
i "Flute" 20    1    -8 77
i "Flute" 21    2.5  -8 76
i "Flute" 24    1    -8 69  ; bar 9
i "Flute" 25    1    -8 72
i "Flute" 26    1    -8 77
i "Flute" 27    2    -8 79
i "Flute" 29    1    -8 76
i "Flute" 30    1.5  -8 77
i "Flute" 31.5  0.5  -8 79
i "Flute" 32    1    -8 81
i "Flute" 33    1    -8 81
i "Flute" 34    1    -8 79
i "Flute" 35    1    -8 77
i "Flute" 36    1    -8 74  ; bar 13
i "Flute" 37    1    -8 77
i "Flute" 38    1    -8 82
i "Flute" 39    1.5  -8 79
i "Flute" 40.5  0.5  -8 77
i "Flute" 41    1    -8 73
i "Flute" 42    1    -8 72
i "Flute" 43    1    -8 77
i "Flute" 44    1    -8 76
i "Flute" 45    2    -8 77

; The celesta answers at the end of each phrase.
#define ANSWER(N'A'B'C) #
i "Celesta" [$N*3+1]   2 -16 $A
i "Celesta" [$N*3+1.5] 2 -17 $B
i "Celesta" [$N*3+2]   2 -16 $C
#
$ANSWER(3'81'84'89)
$ANSWER(7'91'88'84)
$ANSWER(15'93'89'84)

i "Room" 0 56 -11 .8
