// The scene's objects, by place. scene/layout/ says where each lies and what its button runs.
#pragma once

#include "platform/script.h"

namespace kolvane {

struct ScreenControls : virtual Script {
  // Title
  FIELDS(Object, ga0, Tlogo);  // picture and logo
  LABEL(Tpasen);               // the rate
  BUTTON(hazimekara);          // new game
  BUTTON(start);               // continue
  BUTTON(TBK);                 // how to play
  BUTTON(hKOUKOU);             // record list
  BUTTON(ReviewBO);
  BUTTON(SNS);  // other apps

  // Covers
  FIELDS(Object, www, white00, TBK000);  // the wipe, the white fade, the dim backdrop
  FIELD(Object, touchGuard);             // unseen; takes every touch while a screen is about to change
  PLAYER(www, "www3");
  PLAYER(white00, "fadeOut");
  PLAYER(TBK000, "ATBK000fadeIn", "ATBK000fadeOut");

  // In-game menu
  BUTTON(menu);
  FIELD(Object, menuX);  // panel
  BUTTON(menuT);         // to the title
  BUTTON(menuA);         // how to play
  BUTTON(menuK);         // review
  BUTTON(menuOFF);       // close

  // Dialog
  FIELD(Object, WAKUal);  // panel
  LABELS(alT_, 1, 3);     // rows
  BUTTON(Ral);            // yes
  BUTTON(Lal);            // no

  // End screens
  FIELDS(Object, last, clearG);  // the world outside; the picture of either screen
  BUTTON(boTAI);                 // game over: to the title,
  BUTTON(boGOCONTE);             // continue,
  BUTTON(boGOz);                 // hint,
  BUTTON(boGOs);                 // other apps
  BUTTON(boTAI2);                // clear: to the title,
  BUTTON(boCma);                 // other apps,
  BUTTON(boCre);                 // review
  LABEL(CLPsen);                 // the rate
  LABEL(CLcome);                 // praise for a full rate
  PLAYER(last, "www00", "www2");
  PLAYER(clearG, "CA", "wwwXX", "www2");
  PLAYER(boTAI, "AbofadeInUp", "AbofadeOut");
  PLAYER(boGOCONTE, "AbofadeInUp", "AbofadeOut");
  PLAYER(boGOz, "AbofadeInUp", "AbofadeOut");
  PLAYER(boGOs, "AbofadeInUp", "AbofadeOut");
  PLAYER(boTAI2, "AbofadeInUp", "AbofadeOut");
  PLAYER(boCma, "AbofadeInUp", "AbofadeOut");
  PLAYER(boCre, "AbofadeInUp", "AbofadeOut");

  // Other-apps panel
  FIELDS(Object, KIBUNw, KIBUNkome);  // picture and caption
  BUTTON(KIBUNbo);

  // Three-page book
  FIELD(Object, TBK001);          // page
  BUTTON(TBKl);                   // back
  BUTTON(TBKr);                   // onward, or close
  LABELS(KIROw_, 1, 12);          // record rows
  FAMILY(Object, KIROc_, 1, 12);  // their ticks
  PLAYER(TBK001, "ATBK001zoomIn", "ATBK001zoomOut");
  PLAYER(TBKl, "ATBKrzoomIn");
  PLAYER(TBKr, "ATBKrzoomIn", "ATBKrzoomOut");

  // Never shown: the title's sub-menu, and leftovers of the tray and the letter box
  FIELD(Object, SNSmenu);
  BUTTON(Fsns);
  BUTTON(Tsns);
  BUTTON(SNStozi);
  FAMILY(Object, box_k, 0, 5);
  FAMILY(Object, boJ_, 1, 4);

  // Never played
  PLAYER(KIBUNw);
  PLAYER(KIBUNkome);
  PLAYER(CLPsen);
  PLAYER(CLcome);
};

struct GuideControls : virtual Script {
  FIELD(Object, KIDOUyou);              // the opening's light
  FIELDS(Object, SSS, SSSmoni, nameG);  // backdrop, talk window, name plate
  BUTTON(TAP);                          // the whole screen, during a talk
  LABEL(labelA);                        // upper row
  LABEL(labelB);                        // lower row
  LABEL(KKKyou);                        // a diagnostic line, never shown
  FIELDS(Object, MGMG, wing);           // the goddess and her wings
  FIELDS(Object, TNTN, TNhane);         // her companion and its wings
  FIELDS(Object, ZUKAI, hintoG);        // the pictures of the introduction and of a hint
  PLAYER(KIDOUyou, "AKIDOUyoufadeOut", "AKIDOUyouflash");
  PLAYER(SSS, "www1", "www2");
  PLAYER(SSSmoni, "www1", "www2");
  PLAYER(nameG, "www1", "www2");
  PLAYER(TAP, "www1", "www2");
  PLAYER(MGMG, "www1", "www2", "MGMGpop");
  PLAYER(wing, "www1", "www2", "wingpop");
  PLAYER(TNTN, "www1", "www2");
  PLAYER(TNhane, "www1", "www2");
  PLAYER(ZUKAI, "www1", "www2");
  PLAYER(hintoG, "www1", "www2");

  // Entries
  BUTTON(mbookNO1);       // advice
  BUTTON(mbookNO2);       // records
  BUTTON(mbookNO3);       // change of mood
  BUTTON(mbookNO4);       // close
  FIELD(Object, mbookm);  // the open entry's heading
  PLAYER(mbookNO1, "www1", "www2", "popB");
  PLAYER(mbookNO2, "www1", "www2", "popB");
  PLAYER(mbookNO3, "www1", "www2", "popB2");
  PLAYER(mbookNO4, "www1", "www2", "popB4");
  PLAYER(mbookm, "bookM", "www2");

  // The question before a hint
  FIELD(Object, mbookQ);
  BUTTON(mbookQyes);
  BUTTON(mbookQno);
  FIELD(Object, netwaku);    // the no-network notice,
  FIELD(Button, netwakubo);  // and its button
  PLAYER(mbookQ, "www1", "www2");
  PLAYER(mbookQyes, "www1", "www2", "boL5pop");
  PLAYER(mbookQno, "www1", "www2", "boL5pop");

  // Records panel
  FIELD(Object, KIROwaku);
  LABEL(Psen);       // the rate
  LABEL(Psen2);      // its caption
  BUTTON(KIRObo);    // record list
  BUTTON(KIROrese);  // reset
  PLAYER(KIROwaku, "www1", "www2");
  PLAYER(Psen, "Twww1", "Twww2");
  PLAYER(Psen2, "Twww1", "Twww2");
  PLAYER(KIRObo, "www1", "www2", "pop");
  PLAYER(KIROrese, "www1", "www2");
};

struct RoomControls : virtual Script {
  FIELD(Object, ga001);  // the main picture
  BUTTON(boL);           // turn left
  BUTTON(boR);           // turn right
  BUTTON(boS);           // back

  // Tray and detail view
  BUTTONS(box_, 0, 6);                     // slots
  FAMILY(Object, boxha_, 0, 6);            // their highlights
  FIELDS(Object, itemgazou, waku, batuG);  // the item, its frame, the close mark
  BUTTON(batu);                            // close
  BUTTON(itembodenti);                     // the light's battery lid
  BUTTON(cardyou);                         // turns the card key
  BUTTON(dorabun1);                        // pulls off the plus head
  BUTTON(dorabun2);                        // pulls off the minus head
  BUTTON(doraX);                           // offers both heads
  BUTTON(dorapula);                        // chooses plus
  BUTTON(doramai);                         // chooses minus

  // Wall 1
  BUTTON(boLraito);     // left lamp
  BUTTON(boRraito);     // right lamp
  BUTTON(kboLRraito);   // either lamp's grime
  BUTTON(botukue);      // desk
  BUTTON(kboobuze);     // ornament
  BUTTON(kbohikidasi);  // drawer,
  BUTTON(kbohikiL);     // its knobs,
  BUTTON(kbohikiR);
  BUTTON(kbohikiake);  // its handle,
  BUTTON(dora);        // and the screwdriver in it
  BUTTON(khako);       // dial box,
  BUTTON(pass);        // its lock,
  BUTTONS(bo_, 1, 5);  // dials,
  LABELS(la_, 1, 5);   // digits,
  BUTTON(Rgun);        // and the rocket punch in it

  // Wall 2
  BUTTON(boLraito2);            // left lamp, from the side
  BUTTON(bokabee);              // frame,
  BUTTONS(kado_, 1, 4);         // and its corners, clockwise from the upper left
  BUTTON(boueki);               // plant,
  BUTTON(kboueki);              // its pot's lid,
  BUTTON(denti2);               // and the battery in it
  BUTTON(uekiX);                // lifts the plant
  BUTTON(sitaEA);               // lifts the fallen frame
  BUTTON(boisu);                // chair,
  BUTTON(isuB);                 // its back,
  BUTTON(book);                 // and the guide book on it
  BUTTON(bookON);               // opens the book
  BUTTON(bookOFF);              // puts it down
  BUTTON(bohako);               // letter box,
  BUTTON(kbohako);              // its lock,
  BUTTONS(bo_I, 1, 4);          // dials,
  FAMILY(Object, meta_, 1, 4);  // letters,
  BUTTON(kaiI);                 // open button,
  BUTTON(raito);                // and the light in it

  // Wall 3
  BUTTON(bodoa);     // door,
  BUTTON(doornobu);  // its knob,
  BUTTON(nobu);      // and the knob from close by
  BUTTON(botokei);   // clock
  BUTTON(botokei2);  // climbs to the clock
  BUTTON(botanaL);   // left cupboard
  BUTTON(botanaR);   // right cupboard
  BUTTON(sitakara);  // climbs to either
  BUTTON(tanaLop);   // upper left door
  BUTTON(tanaRop);   // upper right door,
  BUTTON(tanaRop2);  // the same from close by,
  BUTTON(nezi);      // its slotted screw,
  BUTTON(ball1);     // and the ball behind it, in place and aside
  BUTTON(ball2);

  // Wall 4
  BUTTON(boRraito2);            // right lamp, from the side
  BUTTON(botana);               // cabinet,
  BUTTON(kbotanaS);             // its cover,
  BUTTON(tanaake);              // the same from close by,
  FAMILY(Object, nezi_, 1, 4);  // its screws
  BUTTONS(pulasnezi_, 1, 4);    // with their hotspots,
  BUTTON(kiyata);               // and the stepladder in it
  BUTTON(kbotanasita);          // the gap beneath,
  BUTTON(kbotanasitaB);         // its darkness,
  BUTTON(hankati);              // and the handkerchief in it
  BUTTON(bopiano);              // piano,
  BUTTON(kbopiano);             // under it,
  BUTTON(denti);                // and the battery there
  BUTTON(boaka);                // red banner
  BUTTON(akaS);                 // plaque
  BUTTON(bogreenbox);

  // The black wall and the device
  BUTTON(botobira);                                    // black wall
  BUTTON(kbotobiramae);                                // device,
  BUTTON(dengen);                                      // the same from close by,
  BUTTON(neziy);                                       // its cover's screw,
  BUTTON(boS2);                                        // and the way back from that
  BUTTONS(bo_y, 1, 6);                                 // wheels: next letter,
  BUTTONS(sbo_, 1, 6);                                 // previous letter,
  LABELS(la_y, 1, 6);                                  // letters
  BUTTON(kai);                                         // enter
  BUTTON(close);                                       // switch off
  FIELDS(Object, passOK1, passOK2, passNG1, passNG2);  // accepted; refused
  PLAYER(passOK1, "ApassOK1zoomIn");
  PLAYER(passOK2, "ApassOK2");
  PLAYER(passNG1, "ApassOK1zoomIn", "ApassOK1zoomOut");
  PLAYER(passNG2, "ApassOK2", "ApassOK2zoomOut");
  BUTTON(ktobiramae2);  // the open doorway
  BUTTON(tikahe);       // down the stairs

  // Basement
  BUTTON(hazimebo);  // into the room
  BUTTON(raitoON);   // where to shine the light
  BUTTON(kbotan);    // switch box,
  BUTTON(kboPUSE);   // and its switch
  BUTTON(sekiL);     // statue pairs
  BUTTON(sekiR);
  BUTTON(sekiLWXXX);  // turn one statue
  BUTTON(sekiLBXXX);
  BUTTON(sekiRBXXX);
  BUTTON(sekiRWXXX);
  FIELDS(Object, SEKIa, SEKIb, SEKIc, SEKId);  // the statues in the room, from the left
  FIELDS(Object, viewL, viewR);                // the halves of a pair's close-up
  BUTTON(kinkoZ);                              // safe
  BUTTON(bokinkoL);                            // left compartment,
  BUTTON(card);                                // and the card key in it
  BUTTON(bokinkoR);                            // right compartment,
  BUTTON(tokei5);                              // its clock,
  BUTTON(tokeinezi);                           // and the clock's screw
  BUTTON(kinkoUL);                             // upper left
  BUTTON(kinkoUR);                             // upper right,
  BUTTON(kinkoURhuki);                         // and its grime
  BUTTON(pass5);                               // card reader,
  BUTTON(passcard);                            // and its slot
  BUTTON(kinkoTE);                             // handle,
  BUTTON(kinkoTEOP);                           // and the same from close by
  BUTTON(Skeybo);                              // the final key

  // Battle
  FIELD(Object, TEOPs);  // "open the safe?"
  BUTTON(boL5);          // yes
  BUTTON(boR5);          // no
  FIELD(Object, BAmae);  // the panel before the battle
  BUTTON(BAok);
  FIELDS(Object, ga005H, ga005P, ga005L);  // frames before any attack, after the first, after the second
  BUTTON(DRBAbo);                          // the dragon
  BUTTON(DRBAbo2);                         // the dazzled dragon
  FIELD(Object, DBkougeki);                // "no effect"
  PLAYER(TEOPs, "ATEOPszoomIn");
  PLAYER(boL5, "boL5zoomIn");
  PLAYER(boR5, "boL5zoomIn");
  PLAYER(BAmae, "ABAmaezoomIn", "ABAmaezoomOut");
  PLAYER(DBkougeki, "ADBkougekizoomIn");
};

}  // namespace kolvane
