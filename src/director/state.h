// The director's state. Flags are ints, 0 or 1, because that is how the store holds them.
#pragma once

#include "director/values.h"
#include "platform/script.h"

namespace kolvane {

struct Progress : virtual Script {
  // Records
  FAMILY_AS(kLasting, int, KIROpoiYOU_, 0, 36);  // a record's weight once earned; there is no record 0
  FIELD(int, KOROpoi);                           // the achievement rate, as last counted

  // Hints
  SAVED(int, HINT1, HintStage::kStart);
  SAVED(int, HINT3);  // the player has looked under the fallen frame

  // Screens
  SAVED(int, sixyoki);       // a game is in progress
  FIELD(int, alYOU);         // the Question in the dialog
  FIELD(int, TBKpage, 1);    // the page of the three-page book
  FIELD(int, TBKOR);         // the how-to-play book was opened inside a game,
  FIELD(int, menuKARA);      // and from the menu
  FIELD(int, KIROde);        // the book shows the record list,
  FIELD(int, TAIkiroDE);     // opened from the title
  FIELD(int, MkaraIKINUKI);  // the EndScreen under the other-apps panel
  FIELD(int, ST00);          // a wipe has begun; read only at the start

  // Inventory
  FIELD(Texts, box, kSlots, Text(kEmptySlot));  // the item name in each slot
  FAMILY_AS(kSaved, int, boxIN_, 0, 6);         // the same as item codes, as last saved
  FIELD(Ints, boxjo, kSlots);                   // marks the selected slot
  FIELD(Ints, boxjo2, kSlots);                  // marks the slot whose detail view is open
  FIELD(Text, onitem, kNothingSelected);        // the selected item's name
  SAVED(Ints, item12, kItems);                  // each Item has been obtained
  SAVED(int, raitoG);                           // the light has its first battery
  FIELD(int, cardOR);                           // the card key shows its back

  // Where the player looks
  FIELD(int, viewIDO, Wall::kDesk);
  FIELD(int, boSjo);                    // the CloseUp
  FIELDS(int, kadoLraito, kadoRraito);  // a lamp was approached from a side wall
};

struct Puzzles : virtual Script {
  // Wall 1
  SAVED(int, Lraitojo);     // the left lamp is wiped
  SAVED(int, Rraitojo);     // the right lamp is wiped
  FIELD(int, LRdo);         // the Lamp in the close-up
  SAVED(int, hikijo);       // the drawer is unlocked
  FIELDS(int, doko, num);   // its knob presses: how many, and their digits
  SAVED(int, passkai);      // the dial box is open
  FIELD(Ints, passnum, 6);  // its digits, from index 1
  FIELD(int, hakoRPxx);     // its leaflet is unfolded

  // Wall 2
  SAVED(int, uekitoru);      // the Pot
  SAVED(int, kabee);         // the frame has fallen
  FIELDS(int, doko2, num2);  // its corner taps: how many, and their digits
  FIELD(int, uekido);        // the plant is lifted
  FIELD(int, sitaE);         // the fallen frame is lifted
  SAVED(int, hakoake00);     // the letter box is open
  FAMILY(int, num_I, 1, 4);  // its dials: blank, then A to D

  // Wall 3
  SAVED(int, ga003nezi);  // the right cupboard's screw is out
  FIELD(int, sitaRL);     // the Cupboard seen from below

  // Wall 4
  SAVED(Ints, neziaki, 5);     // each screw of the cabinet is out, from index 1
  SAVED(int, tanakai);         // the cabinet is open
  SAVED(int, dengen004);       // the device has power
  FAMILY(int, bo_c, 1, 6);     // its wheels, as indexes of `eigo`
  SAVED(int, ga004tobirakai);  // the black wall has risen

  // Basement
  SAVED(int, ga005raitoON);  // the light is on
  SAVED(int, ga005tokei);    // the safe's clock is turned
  SAVED(int, ga005huki);     // the safe's upper right is wiped
  SAVED(int, cardjo);        // the card key has been read
  SAVED(int, sekizouON);     // the statues are solved
  SAVED(int, sekiLW, 1);     // their facings, 1 to 4: Left or Right pair, White or Black
  SAVED(int, sekiLB, 1);
  SAVED(int, sekiRW, 1);
  SAVED(int, sekiRB, 1);

  // Battle
  FIELD(int, GG1);           // this battle has had its game over
  FIELD(int, goshine);       // the dragon has been dazzled
  SAVED(int, ga006KO);       // the dragon is beaten,
  SAVED(int, ga006KOkinko);  // and the safe stands open
};

struct TalkState : virtual Script {
  FIELD(int, GnoST);        // the Talk
  FIELD(int, TAPw);         // the line on screen is complete
  SAVED(int, bookHHH);      // page counters: of the introduction,
  FIELD(int, S1count);      // of the game-over talk,
  FIELD(int, SHcount);      // and of a hint
  FIELD(int, SHnagasa);     // the hint's number of pages
  FIELD(int, SHhazi);       // the next tap starts the hint
  FIELD(int, hintgDASIno);  // the next tap first sets the hint's picture and record
  FIELD(int, Ghinto);       // the guide has come to the game-over screen
  FIELD(int, mbookNOnani);  // the Asker of the yes-or-no question
  FIELD(int, mbookNO3xx);   // the OpenEntry
  FIELD(int, HintoOWARI);   // an entry is open, so the close entry leads back to the menu
};

// Nothing depends on these. Some are written, and saved games carry some.
struct Unread : virtual Script {
  SAVED(int, HINT2);                 // the banner was seen
  FIELD_AS(kLasting, int, HINT4);    // the safe's carving was seen
  FIELD(Ints, HINT, 14);             // entry 2: both batteries found; entry 5: both lamps wiped
  SAVED(int, dentitoru);             // the piano's battery is taken
  SAVED(int, ga004he);               // 1 from every start of the app
  SAVED(int, ga004tobirakai00);      // follows `ga004tobirakai`
  FIELD(int, ga004daiza);            // the device was seen
  FIELD(int, CLorGO, 1);             // the last ending was a game over
  FIELD(int, ENDs);                  // a line has been completed
  FIELDS(int, MGdami, damidmai);     // written by `dami` and `DAMI`
  FIELD_AS(kLasting, int, hako002);  // the rest are at most reset
  SAVED(int, raitohenka);
  SAVED(int, doorjo);
  SAVED(int, hoko001);
  SAVED(int, key001);
  FIELD(int, COUNTs, 1);
  FIELD(Ints, item2, kItems);
  FIELDS(int, S2count, idoyou, kadopiano, ongaku, dengenon, tika004005, GG2, GG3, GG4);
};

}  // namespace kolvane
