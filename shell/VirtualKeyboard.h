// The on-screen keyboard of the console, which has no typing keyboard: four layouts on pages, each a
// grid of character keys above a row of Shift, Space, Backspace and Delete; every key sends one code.
#pragma once
#include <QList>
#include <QSize>
#include <functional>

#include "shell/Frame.h"

class TobPageControl;

using TKeyCodeEvent = std::function<void(int Code)>;

// A key that carries the code it sends.
class TVirtualKey : public TobButton {
  Q_OBJECT
public:
  explicit TVirtualKey(QWidget *Parent) : TobButton(Parent) {}
  int Tag = 0;
};

class TVirtualKeyboardPanel : public TobFrame {
  Q_OBJECT
public:
  static constexpr int kShiftPictureSet = 7;
  static constexpr int kShiftPicture = 8, kBackspacePicture = 9, kDeletePicture = 10;

  TVirtualKeyboardPanel(const QString &Name, QWidget *Parent);

  // Builds the keys and lays them out; the constructor of each layout calls it.
  void Build();

  const QList<TVirtualKey *> &ButtonList() const { return fButtonList; }
  TVirtualKey *BtnShift() const { return btnShift; }
  TVirtualKey *BtnSpace() const { return btnSpace; }
  TVirtualKey *BtnBackspace() const { return btnBackspace; }
  TVirtualKey *BtnDelete() const { return btnDelete; }
  // Every key of the layout, the character keys first.
  QList<TVirtualKey *> AllKeys() const;

  TKeyCodeEvent fOnKeyPress;

  void AlignButtons();
  void SetImageList(TImageList *List) override;

protected:
  virtual TVirtualKey *CreateButton();
  virtual void CreateButtons();
  virtual void SetButtonsCaptions();
  virtual void SetLayoutCoordinates() = 0;
  void resizeEvent(QResizeEvent *Event) override;

  // The character keys of the layout from Chars (lower) or Upper while Shift is down.
  void AddCharacterKeys(int Count);
  void CaptionCharacterKeys(const QString &Lower, const QString &Upper);
  void OnBtnShiftClick();
  // Every layout: 10 x 3 keys of 70 x 60; Shift 2, Space 6, Backspace and Delete 1 key wide.
  void SetConsoleGrid();

  QList<TVirtualKey *> fButtonList;
  TVirtualKey *btnShift = nullptr;
  TVirtualKey *btnSpace = nullptr;
  TVirtualKey *btnBackspace = nullptr;
  TVirtualKey *btnDelete = nullptr;
  QSize fGridSize, fButtonSize;
  QSize fbtnShiftGridSize, fbtnSpaceGridSize, fbtnBackSpaceGridSize, fbtnDeleteGridSize;

private:
  void OnKeyClick(TVirtualKey *Key);
  bool fBuilt = false;
};

// The three letter layouts differ only in their rows.
class TVirtualKeyboardLetters : public TVirtualKeyboardPanel {
  Q_OBJECT
public:
  TVirtualKeyboardLetters(const QString &Name, QWidget *Parent, const QString &Lower);

protected:
  void CreateButtons() override;
  void SetButtonsCaptions() override;
  void SetLayoutCoordinates() override;

private:
  QString fLower;
};

class TVirtualKeyboardAzerty : public TVirtualKeyboardLetters {
  Q_OBJECT
public:
  explicit TVirtualKeyboardAzerty(QWidget *Parent);
};

class TVirtualKeyboardQwerty : public TVirtualKeyboardLetters {
  Q_OBJECT
public:
  explicit TVirtualKeyboardQwerty(QWidget *Parent);
};

class TVirtualKeyboardAbc : public TVirtualKeyboardLetters {
  Q_OBJECT
public:
  explicit TVirtualKeyboardAbc(QWidget *Parent);
};

class TVirtualKeyboardNumSpecial : public TVirtualKeyboardPanel {
  Q_OBJECT
public:
  explicit TVirtualKeyboardNumSpecial(QWidget *Parent);

protected:
  void CreateButtons() override;
  void SetButtonsCaptions() override;
  void SetLayoutCoordinates() override;
};

enum TVirtualKeyboardMode { vkmAlpha, vkmDigit, vkmSpecial };

class TVirtualKeyboard : public TobFrame {
  Q_OBJECT
public:
  explicit TVirtualKeyboard(QWidget *Parent);

  TKeyCodeEvent fOnKeyEvent;

  void KeyEvent(int Code);
  void SetMode(TVirtualKeyboardMode Mode);
  int GetMode() const;

  TobPageControl *PageControl() const { return fPages; }
  TVirtualKeyboardPanel *KeyboardAzerty() const { return fAzerty; }
  TVirtualKeyboardPanel *KeyboardQwerty() const { return fQwerty; }
  TVirtualKeyboardPanel *KeyboardAbc() const { return fAbc; }
  TVirtualKeyboardPanel *KeyboardNumSpecial() const { return fNumSpecial; }
  QList<TVirtualKeyboardPanel *> Layouts() const { return {fAzerty, fQwerty, fAbc, fNumSpecial}; }

private:
  TobPageControl *fPages;
  TVirtualKeyboardPanel *fAzerty, *fQwerty, *fAbc, *fNumSpecial;
};
