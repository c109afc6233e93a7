// The game: one object with all of its state and rules. The fields are in the headers beside this one;
// the operations are listed here under the files that hold them. docs/glossary.md explains the names.
#pragma once

#include <optional>

#include "director/chain.h"
#include "director/controls.h"
#include "director/pictures.h"
#include "director/sounds.h"
#include "director/state.h"
#include "director/tables.h"
#include "platform/platform.h"

// The name of an operation, checked by the compiler.
#define OP(name) (static_cast<void>(&GameDirector::name), std::string_view(#name))

namespace kolvane {

// Joins the game's progress, tables, pictures and sounds with the rules that act on them, so that
// a rule can read and change them directly. Work is cut into named operations, which perform runs
// at once and schedule leaves to the platform for later. Timed sequences are chains of such names:
// onSceneLoaded builds the tables and chains, run queues a chain's calls and stop cancels them by
// name. An operation must therefore be defined before its name is performed or a chain refers to
// it. When one director takes over from another, takeStateOf carries the changing state across,
// while tables and chains stay with their own object.
class GameDirector final : public Progress,
                           public Puzzles,
                           public TalkState,
                           public Unread,
                           public Tables,
                           public Dialogue,
                           ScreenControls,
                           GuideControls,
                           RoomControls,
                           Pictures,
                           Sounds {
 public:
  // Keeps a reference to the platform, which must outlive this object, and moves the settings in;
  // within the initialisers the parameter names hide the members. Tables and chains are still
  // empty afterwards, and onSceneLoaded fills them.
  GameDirector(Platform& platform, Settings settings);

  // The order of the define calls matters. A step marked definedElsewhere must find its operation
  // already defined, or defineChain throws std::logic_error, so a table that borrows an operation
  // has to come after the one that makes it.
  void onSceneLoaded() override;
  void onSceneStart() override;
  void onAppPause(bool pauseStatus) override;
  void onEventEnd() override;
  // Copies the base state first, then the members listed by hand. The other script must be a
  // GameDirector, or the cast throws std::bad_cast. Saved values are matched by index and just
  // their written numbers are taken, so both objects must have listed the same values in the same
  // order; each keeps its own pointers. A new plain member that changes during play has to be
  // added to that list.
  void takeStateOf(const Script& other) override;

 private:
  using Name = std::string_view;
  using Objects = std::vector<Object>;
  using Facings = Family<Picture, 1, 4>;

  // A reference and a const member rule out assignment between directors, so state moves through
  // takeStateOf instead.
  Platform& platform;
  const Settings settings;

  // ---- Shorthand for the platform. Where several things go, so does a family or a list of them. ----
  template <class Thing, class... Groups>
  static void each(const auto& action, const Groups&... groups) {
    // Handles one argument, which is either a single Thing or a range of them; the fold below
    // applies it from left to right. Without arguments the fold does nothing and apply goes
    // unused, hence the attribute.
    [[maybe_unused]] const auto apply = [&](const auto& group) {
      // The test for a single Thing must come first: a Name is itself a range of characters and
      // would otherwise be taken apart by the loop.
      if constexpr (std::is_convertible_v<decltype(group), Thing>) {
        action(group);
      } else {
        for (const Thing& thing : group) action(thing);
      }
    };
    (apply(groups), ...);
  }
  void setShown(bool shown, const auto&... objects) {
    each<Object>([&](Object object) { platform.setShown(object, shown); }, objects...);
  }
  void setEnabled(bool enabled, const auto&... buttons) {
    each<Button>([&](Button button) { platform.setEnabled(button, enabled); }, buttons...);
  }
  // The clip comes before the players, because a parameter pack has to stand last for its types to
  // be deduced.
  void playClip(Name clip, const auto&... players) {
    each<Player>([&](Player player) { platform.playClip(player, clip); }, players...);
  }
  void show(const auto&... objects) { setShown(true, objects...); }
  void hide(const auto&... objects) { setShown(false, objects...); }
  void enable(const auto&... buttons) { setEnabled(true, buttons...); }
  void disable(const auto&... buttons) { setEnabled(false, buttons...); }
  // Takes single names and lists of names alike, which lets stop pass a chain's whole list in one
  // argument.
  void cancel(const auto&... operations) {
    each<Name>([&](Name operation) { platform.cancel(operation); }, operations...);
  }
  void schedule(Name operation, Millis delay) { platform.schedule(operation, delay); }
  void sound(Sound effect) { platform.playOnce(audioSource, effect); }
  // Sets the main picture, unless there is none to set, and shows what lies on it.
  void view(Picture picture, const auto&... hotspots) {
    // An empty picture, such as byFlags gives for a flag out of range, leaves the main picture as
    // it was, but the hotspots are shown all the same.
    if (picture) platform.setPicture(ga001, picture);
    show(hotspots...);
  }
  void showWith(Name clip, Object object, Player player);
  // Hides the object first and then starts the clip; nothing waits for the clip to end.
  void hideWith(Name clip, Object object, Player player);

  // ---- director/director.cpp ----
  void perform(Name operation);
  // A row whose name is already defined adds its due times only: its own picture, sound and
  // callbacks are ignored. A new operation runs before, picture, sound, after, in that order.
  // Calls are sorted by due time, and the stable sort keeps row order on ties: row A due at 0 and
  // 200 with row B due at 100 and 200 gives A 0, B 100, A 200, B 200. The chain refers to the name
  // kept by the operation, not the row's, so the rows may be discarded afterwards.
  Chain defineChain(const Steps& steps);
  // Hands over the calls in one go, each with its due time as the delay, so due times count from
  // this call and not from the previous step. An empty chain does nothing.
  void run(const Chain& chain);
  // Cancels by operation name, without regard to who scheduled it, so a pending call that another
  // chain made to a shared operation is named for cancelling too.
  void stop(const Chain& chain);
  // Picks one of four pictures for two flags: 1 and 0 give onlyFirst, 1 and 1 give both, while 2
  // and 0 match no case and give an empty picture.
  static Picture byFlags(int first, int second, Picture neither, Picture onlyFirst, Picture onlySecond,
                         Picture both);

  // ---- flow/start.cpp ----
  OPERATIONS(SAVE, hazi, ST000, ST001);
  // Ties a key to a live number through a pointer, so the field it points to must outlast the
  // entry.
  struct SavedValue {
    std::string key;
    int* value;
    Role role;
    // Empty until a number has been recorded, which keeps "not yet written" apart from a written
    // 0.
    std::optional<int> written{};  // by the last autosave
  };
  // The order is part of the contract, since takeStateOf pairs the entries of two directors by
  // index.
  std::vector<SavedValue> savedValues;
  Texts boxWritten;  // the slots as the last autosave found them
  bool changedSinceSave() const;
  void listSavedValues();
  void fillCaches();
  int boxINhe(const Text& boxNKAMI) const;
  Text boxINkara(int boxINdore) const;

  // ---- flow/title.cpp ----
  OPERATIONS(TAIboON, TAIboOFF, TAInoPsen, TAInoPsenKESI, whazimekara, wstart, wReviewBO, wSNS);
  OPERATIONS(wSNStozi, wFsns, wTsns);
  OPERATIONS(wmenu, wmenuT, wmenuA, wmenuK, wmenuOFF);
  void showTitle();
  void startNewGame();
  void setMenuShown(bool shown);

  // ---- flow/transitions.cpp ----
  OPERATIONS(ST1, ST2, ST3, ST4, ST1G, ST2G, ST2C, ST2GnoS, ST3G, ST4G);
  void wipe(Name first, Name second, Name third, Name fourth);
  void wipeIntoRoom();
  void wipeTo(Name nextScreen);

  // ---- flow/dialog.cpp ----
  OPERATIONS(ALartOP, ALartCL, wRal, wLal, KIBUNgogo, GFF2, KIBUNkesi, wKIBUNbo);
  void ask(int question);
  void returnFromQuestion();
  void resetRecords();
  void setBackdropShown(bool shown);

  // ---- flow/endings.cpp ----
  OPERATIONS(GGG, GGGxx, GObo, wboTAI, wboGOCONTE, wboGOs, wboGOz, TAPon);
  OPERATIONS(CCC, rebixyu, CLbo, wboCma, wboCre);
  void showEndPicture(Picture picture, Name clip);
  void setEndButtonsEnabled(int endScreen, bool enabled);
  void openOtherApps(int endScreen);

  // ---- flow/adverts.cpp ----
  OPERATIONS(BANAzenXX, BANAzenYY, BANAzenZZ);
  FIELD_AS(kPrivate, Advert, rewardUtility);
  FIELD_AS(kPrivate, Advert, interstitialUtility);
  void initAdverts();
  void ShowIntersAd(int index);
  void onStartPlaying(std::string_view, std::string_view) {}
  void openReviewPage();

  // ---- flow/records.cpp ----
  OPERATIONS(KIROpoint, wTBK, whKOUKOU, TBK001time, TBK001time001, wTBKr, wTBKl, TBK002time);
  OPERATIONS(KIROrisH01, KIROrisH02, KIROrisH03, KIROrisDASI, KIROrisKESI);
  void earn(int record);
  void ringBell();
  void openRecordList();
  void openBook(Picture page);
  void turnTo(int page);
  void fillRecordRows(int page);
  void closeBook();
  void closeRecordList();
  void closeHowToPlay();

  // ---- room/hotspots.cpp ----
  OPERATIONS(bokesi, boON, boOFF, idoRLkesi, idoSkesi, ZENkesi);
  struct WallControls {
    Objects hotspots;         // on the wall itself
    Objects closeUpHotspots;  // in any of its close-ups
    std::vector<Button> buttons{};
  };
  // Numbered 1 to 4 like the walls, not from 0.
  Family<WallControls, 1, 4> walls;
  bool sequenceHoldsRoom = false;
  bool detailViewOpen = false;
  bool roomEnabled = false;    // its buttons answer: the player is in the room, and nothing locks it
  bool playerHadRoom = false;  // as the event that runs now began
  // An open detail view counts as having the room even while roomEnabled is false, unless a
  // sequence holds the room. With roomEnabled true the other two flags make no difference.
  bool playerHasRoom() const { return roomEnabled || (detailViewOpen && !sequenceHoldsRoom); }
  std::vector<Name> viewSteps;  // pending steps that make sense only in the view on screen
  // A pointer to a member function is not tied to an object, so takeStateOf can copy it and the
  // new director can call it on itself. Null means there is nothing to make up for.
  void (GameDirector::*ifViewStepsDropped)() = nullptr;  // what they would have done besides drawing
  void defineWalls();
  void setRoomEnabled(bool enabled);
  void holdRoom();
  void releaseRoom();
  void scheduleInView(Name operation, Millis delay);
  void runInView(const Chain& chain);
  void dropViewSteps();

  // ---- room/navigation.cpp ----
  OPERATIONS(wboL, wboR, idoS);
  void turnLeft(int quarters);
  Picture wallPicture(int wall) const;
  void showWall();
  void resetWallPuzzles();
  void backOnDeskWall();
  void backOnChairWall();
  void backOnDeviceWall();
  void approach();
  void approachAfresh();
  void goDeeper(int closeUp);

  // ---- room/close_ups.cpp ----
  OPERATIONS(wbotukue, wkboobuze, wboisu, wisuB, wbook, wbookOFF, wbotukue3, wdoornobu, wbotokei, wbotokei2);
  OPERATIONS(wbotana, wbopiano, wkbopiano, wdenti, wboaka, wakaS, wbogreenbox);
  OPERATIONS(wbotobira, wktobiramae2, wtikahe);
  void showDesk();
  void showChair();
  void showCabinet();
  void showBlackWall();
  void showStairs();
  void showEntrance();

  // ---- room/inventory.cpp ----
  OPERATIONS(boxEN, boxENon, boxONOFF, boxsentakuC, itemireA);
  void defineSlots();
  // Compares the selected item itself, not its slot, so it holds wherever the item lies.
  bool holding(int itemNumber) const { return onitem == item[itemNumber]; }
  int numberOf(const Text& name) const;
  // Tries the slots upwards from 0 and stops at the first that fits: if 0 and 1 both do, the
  // answer is 0. It returns kNone when none fits, so check the result before using it as an index.
  static int firstSlot(const auto& fits) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (fits(slot)) return slot;
    }
    return kNone;
  }
  static int markedSlot(const Ints& marks);
  static void markOnly(Ints& marks, int slot);
  void clearSelection();
  void highlight(int slot);
  void itemsentaku(int su);
  void sitem(int suu, Object boxz);
  void itemhenka2(int dore, Picture r);
  void obtain(int itemNumber, Picture icon, int slot);
  void itemire(int suzi, Picture itemban);
  void dorasentaku(int suzi, Picture itemban);
  void pickUp(int itemNumber, Picture emptied);
  void pickUpBattery(int battery, Picture emptied);

  // ---- room/detail_view.cpp ----
  OPERATIONS(itemhiyo, itemkesi, wbatu, witembodenti, itemgousei, wcardyou);
  OPERATIONS(wdorabun1, wdorabun2, wdoraX, wdorapula, wdoramai);
  OPERATION(int, itemhenka);
  void hideItemHotspots();
  void closeDetailView();
  void pullHead(Object pressed, Picture picture);
  void fitHead(int driver);

  // ---- puzzles/lamps.cpp, drawer.cpp, dial_box.cpp ----
  OPERATIONS(wboLraito, wboRraito, wboLraito2, wboRraito2, wkboLRratio);
  void showLamp(int lamp);
  OPERATIONS(wkbohikidasi, wkbohikiR, wkbohikiL, whikimou, kbohikiR2, kbohikiL2, whikiake, wdora);
  void dokoCounter(int suzi);
  void releaseKnobsSoon();
  OPERATIONS(wkhako, wpass, wRgun);
  Chain dialBoxOpening;
  void defineDialBox();
  void showDigits();
  void whakopass(int suzi);

  // ---- puzzles/plant.cpp, frame.cpp, letter_box.cpp ----
  OPERATIONS(wboueki, wkboueki, kbodenti2, wuekiX, wsitaEA);
  OPERATIONS(wbokabee, kado1x, kado2x, kado3x, kado4x, kadoUGOKI);
  void tapCorner(Picture picture, Sound effect, int digit);
  void dokoCounter2(int suzi);
  OPERATIONS(wbohako, wkbohako, wkaiI, wraito);
  void defineLetterBox();
  void setLetterDial(int dial, int letter);
  void hideLetterDials();
  void openLetterBox(bool emptied);

  // ---- puzzles/cupboards.cpp, cabinet.cpp ----
  OPERATIONS(wbotanaL, wbotanaR, wsitakara, wtanaLop, wtanaRop, wtanaRop2, wnezi, wball1, wball2);
  void showUpperRightCupboard();
  OPERATIONS(wkbotanaS, plusnezi1, wplusnezi2, wplusnezi3, wplusnezi4, nezijo, wtanaOP, kixyata);
  OPERATIONS(wkbotanasitaA, wkbotanasitaB, whankati);
  void unscrewCover(int screw);
  void openCabinet();

  // ---- puzzles/device.cpp ----
  OPERATIONS(wkbotobiramae, wdengen, wneziy, wboS2, wclose, enter, passNGani, timerUpdate6);
  Chain unscrewing, booting, switchingOff, wallRising;
  void defineDevice();
  void defineWallRising();
  void turnWheel(int wheel, int by);
  void showWheels();
  void clearWheels();
  void forgetWheels();

  // ---- puzzles/basement.cpp, statues.cpp, safe.cpp ----
  OPERATIONS(whazimebo, tikajo, wraitoON, wkbotan, wkboPUSE);
  Chain findingSwitch;
  void defineBasement();
  void showBasement();
  OPERATIONS(wsekiL, wsekiR, wsekiLW, wsekiLB, wsekiRB, wsekiRW, sekizouKAI, sekimonitaon2);
  Chain compartmentOpening;
  void defineStatues();
  void hideStatues();
  void showFacing(Object holder, const Facings& pictures, int facing);
  void turnStatue(int& facing, Object panel, const Facings& pictures);
  OPERATIONS(wkinkoZ, wbokinkoL, wcard, wbokinkoR, wtokei, wtokeinezi, wkinkoUL, wkinkoUR, wkinkoURhuki);
  OPERATIONS(wpass5, wpasscard, wkinkoTE, wSkeybo);
  Chain clockTurning, cardReading;
  void defineSafe();
  void showSafeFront();
  void showRightCompartment();

  // ---- puzzles/safe_opening.cpp, battle.cpp, battle_frames.cpp, escape.cpp ----
  OPERATIONS(wkinkoTEOP, wboR5, wboL5, TBK001timeGO);
  Chain safeOpening;
  bool safePromptOpen = false;
  void defineSafeOpening();
  OPERATIONS(wBAok, wDRBAbo, wDRBAbo2, TBK001timekou, BAmonitaonxZ03, BAmonitaonxZ03zz, BAmonitaonXu12L);
  OPERATIONS(STOPonA0, STOPonB0, STOPonB1, STOPonB2, BAmonitaonAG2p, BAmonitaonAG2s);
  // Their define methods run in the order waiting, dazzled, dodging, provoked, knock-out,
  // counter-attack. Where two sequences name the same operation, the definition made first stands,
  // so reordering those calls can change what a shared frame does.
  Chain waiting, dazzled, dodging, provoked, provokedHits, knockOut, counterAttack;
  enum class Heard { kBefore, kAfter };  // an attack's sound, against its notice
  void showAttackNotice(Heard heard);
  void defineWaiting();
  void defineDazzled();
  void defineDodging();
  void defineProvoked();
  void defineKnockOut();
  void defineCounterAttack();
  void defineSpareFrames();
  // Gives rows rather than a finished chain, so they still have to go through defineChain, which
  // sorts them by due time.
  Steps hitsAndDefeat(Millis firstHit, Millis gameOver);
  // The result takes no arguments, the shape in which defineChain calls a step's before and after.
  std::function<void()> swapOverlay(Object from, Object to);
  OPERATIONS(wnobu, nobumonitaon1, OPmonitaon7, OPlast);
  Chain escaping;
  void defineEscape();

  // ---- guide/typewriter.cpp ----
  OPERATIONS(SERIHUtap, SERIHUtapXXX, HINTsss, bookHATU, bookHATU2, bookSSSx1, bookSSSx1KB, bookSSSx1NO3);
  OPERATIONS(STOPonS, labelKESI, tugiON, tugiOFF, tapDASI, Sowari, S2015x, DAMI);
  Chain typing;
  // A view that owns no characters, so the name it is set to must outlive it; names made by OP are
  // string literals and do.
  Name awaitedLine;  // the launcher that is scheduled and has not run yet, if any
  void defineTypewriter();
  void typeUpper(int lastCell);
  void typeLower(int lastCell);
  void blankRows();
  void setLine(const Row& upper, const Row& lower);
  void scheduleLine(Name launcher, Millis delay);
  void dropLine();
  void typeTalkLine();
  void typeRemark(Name poseSequence);

  // ---- guide/talk.cpp ----
  OPERATIONS(wTAP, Sxxx);
  void completeLine();
  void nextLine();
  void say(const Row& upper, const Row& lower);
  void nextIntroductionLine();
  void nextGameOverLine();
  void nextHintLine();
  void advanceTalk(bool byTap);
  void advanceHint(bool byTap);

  // ---- guide/book.cpp, entries.cpp, records_panel.cpp ----
  OPERATIONS(wbookON, bookGO1, bookGO2, bookGO25, bookGO3, bookGO4, bookGO5a, bookGO5b, bookGO5c, bookGO5d);
  OPERATIONS(bookNO3yes, wmbookNO4, bookGO5x, bookGO5x2, bookGO5xEX, bookGO5xKESI, NO3HHH, GnoSTT);
  void showFigures();
  void scheduleEntries(Millis delay);
  void cancelEntries();
  void returnToBookMenu();
  void closeOtherApps();
  void closeEntry();
  void leaveBook();
  void silenceBook();
  void hideBookScreen();
  void returnToGameOver();
  OPERATIONS(wmbookNO1, wmbookNO2, wmbookNO3, bookGO1x1, bookGO2x1, bookGO3x1, bookGO1x2, bookGO2x2,
             bookGO3x2);
  OPERATIONS(mbookmQno, bookNO1, bookNO2, bookNO1yes, xxbookNO2, wnetwakubo);
  void chooseEntry(Button button, Player player, Name clip);
  void showHeading(Object entry, Player player, Picture heading);
  void showQuestion(Object entry);
  OPERATIONS(bookGO2x20, bookGO2x21, bookGO2x22, bookGO2x23, KIROrise, wKIRObo);
  bool recordsPanelCovered = false;
  void remarkOnRate();
  void hideRecordsPanel();
  void setRecordsPanelCovered(bool covered);

  // ---- guide/hints.cpp ----
  OPERATIONS(mbookmQyes, bookNO2yes, bookNO2yesXX, hintoDORE, hintgDASI);
  struct Hint {
    Name block;
    Picture picture;
    int record;
    Ints poses;  // the number of the MGac sequence for each page
    // Both numbers start as kNone, so a hint without a change of pose can leave this part out.
    struct {
      int page = kNone, pose = kNone;
    } turn{};  // a change of pose as one page's lower row starts
  };
  std::vector<Hint> hints;
  void defineHints();
  Name dueBlock() const;
  const Hint* dueHint() const;
  const Hint* hintOnPanel();
  void loadHint(const Hint& hint);

  // ---- guide/poses.cpp ----
  OPERATIONS(MGaction, MGaction2, STOPonMa, TNnoUS, TNnoS, TNnoU, dami);
  // Within onSceneLoaded, definePoseSequences runs before definePoses, so operations made by the
  // first already exist for the second.
  Chain poseSteps;
  void definePoseSequences();
  void definePoses();
  void pose(int number);
  void poseForPage(const Ints& poses, int page);
  void popGoddess();
};

}  // namespace kolvane
