#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/data/TypeMoney.h"

class Cat;

// What the board asks of the layers above it; app/ plugs the answers in at start-up (app::ConnectGameLayers).
// What it only tells is in BoardEvents.
// With nothing plugged in each answers its neutral value, so the board's own tests need no higher layer.
class BoardServices {
 public:
  using PurchaseHandler = std::function<void(int count, TypeMoney typeMoney, const std::string& id)>;

  struct Answers {
    // The capsule-progress boost of the store runs: capsules come twice as fast. Neutral: no boost.
    std::function<bool()> IsCapsuleProgressBoostActive;
    // The boost may be offered now (the capsule indicator's button shows). Neutral: no.
    std::function<bool()> IsReadyCapsuleProgressBoost;
    // Opens the boost's popup and counts the opening. Neutral: nothing.
    std::function<void()> OpenCapsuleBoostPopup;
    // The tutorial lets the game start as usual (offline earnings are paid at the start). Neutral: yes.
    std::function<bool()> CanStartNormalGame;
    // The tutorial brings the first planet's first capsules, so there the timer waits until creature 1 is
    // opened. Neutral: yes.
    std::function<bool()> FirstCapsulesFromTutorial;
    // The store's part of the board's start: the saved timers of the mega tap and the strange chest, and the
    // coin-pack catalogue. Neutral: nothing.
    std::function<void()> LoadSavedTimers;
    // The story comics: their once-only state at the start, and a page to show. Neutral: nothing.
    std::function<void()> InitializeComics;
    std::function<void(int page)> ShowComicsPage;
    // The store's completed purchases reach the handler from the call on; calling the answer stops them.
    // Neutral: none come.
    std::function<std::function<void()>(PurchaseHandler handler)> ListenToPurchases;
    // The strange chest's reward popup, once its goods window closed. Neutral: nothing.
    std::function<void()> OpenStrangeChestPopup;
    // A creature just out of a capsule or a box may be offered its upgrade, at that chance. Neutral: never.
    std::function<void(float probability, Cat& creature)> OfferCreatureUpgrade;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsCapsuleProgressBoostActive() {
    return answers.IsCapsuleProgressBoostActive && answers.IsCapsuleProgressBoostActive();
  }
  static bool IsReadyCapsuleProgressBoost() {
    return answers.IsReadyCapsuleProgressBoost && answers.IsReadyCapsuleProgressBoost();
  }
  static void OpenCapsuleBoostPopup() {
    if (answers.OpenCapsuleBoostPopup) answers.OpenCapsuleBoostPopup();
  }
  static bool CanStartNormalGame() { return !answers.CanStartNormalGame || answers.CanStartNormalGame(); }
  static void LoadSavedTimers() {
    if (answers.LoadSavedTimers) answers.LoadSavedTimers();
  }
  static void InitializeComics() {
    if (answers.InitializeComics) answers.InitializeComics();
  }
  static void ShowComicsPage(int page) {
    if (answers.ShowComicsPage) answers.ShowComicsPage(page);
  }
  // Stops the purchases again when called; empty when none can come.
  static std::function<void()> ListenToPurchases(PurchaseHandler handler) {
    return answers.ListenToPurchases ? answers.ListenToPurchases(std::move(handler)) : std::function<void()>{};
  }
  static void OpenStrangeChestPopup() {
    if (answers.OpenStrangeChestPopup) answers.OpenStrangeChestPopup();
  }
  static void OfferCreatureUpgrade(float probability, Cat& creature) {
    if (answers.OfferCreatureUpgrade) answers.OfferCreatureUpgrade(probability, creature);
  }
  static bool FirstCapsulesFromTutorial() {
    return !answers.FirstCapsulesFromTutorial || answers.FirstCapsulesFromTutorial();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
