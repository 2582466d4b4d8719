#pragma once
// An input script for the program (PEMBLET_INPUT), written step by step:
// each step enters at the script's current frame, which then moves on by the
// step's wait. A tap is a down and an up one frame apart; taps ten frames
// apart never make a double tap.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace test {

class InputScript {
 public:
  int Frame() const { return m_frame; }
  void Wait(int frames) { m_frame += frames; }
  void Tap(int x, int y, int wait = 10) {
    m_text << m_frame << " down " << x << ' ' << y << '\n'
           << m_frame + 1 << " up " << x << ' ' << y << '\n';
    m_frame += wait;
  }
  void Key(const char* name, int wait = 30) {
    m_text << m_frame << " key " << name << '\n';
    m_frame += wait;
  }
  // A long press that opens the action popup, then the pen up over one of
  // its options.
  void Verb(int x, int y, int optionX, int optionY, int wait) {
    m_text << m_frame << " down " << x << ' ' << y << '\n'
           << m_frame + 40 << " move " << optionX << ' ' << optionY << '\n'
           << m_frame + 41 << " up " << optionX << ' ' << optionY << '\n';
    m_frame += wait;
  }
  void DoubleTap(int x, int y, int wait) {
    m_text << m_frame << " double " << x << ' ' << y << '\n';
    m_frame += wait;
  }
  // The pen down on the first point, moved through the others two frames
  // apart, and up on the last.
  void Drag(std::initializer_list<std::pair<int, int>> points, int wait) {
    int frame = m_frame;
    const char* event = "down";
    for (const auto& [x, y] : points) {
      m_text << frame << ' ' << event << ' ' << x << ' ' << y << '\n';
      event = "move";
      frame += 2;
    }
    const auto& [x, y] = *(points.end() - 1);
    m_text << frame - 1 << " up " << x << ' ' << y << '\n';
    m_frame += wait;
  }
  // Closes the window.
  void Close() { m_text << m_frame << " close\n"; }
  // Another script's steps, its frame 0 put at frame `at` of this one,
  // which goes on from where it is.
  void Add(const std::string& steps, int at) {
    std::istringstream lines(steps);
    int frame = 0;
    std::string rest;
    while (lines >> frame && std::getline(lines, rest)) m_text << at + frame << rest << '\n';
  }

  // The open menu: its Load, Save and Quit buttons (Quit answered with the
  // quit box's OK), a row of its list, its OK, and a name typed on its
  // keyboard, whose grid of letters and digits starts at (215, 67) with
  // 18 x 20 cells.
  void MenuLoad() { Tap(130, 197, 30); }
  void MenuSave() { Tap(82, 197, 30); }
  void MenuQuit() {
    Tap(194, 197, 30);
    Tap(135, 162, 30);
  }
  void MenuRow(int row, int wait = 10) { Tap(40, 26 + 21 * row, wait); }
  // The list's down arrow, tapped left of the scroll thumb's track.
  void MenuDown(int wait = 10) { Tap(175, 78, wait); }
  void MenuOk(int wait = 30) { Tap(55, 204, wait); }
  void MenuType(const std::string& name, int wait = 10) {
    for (char c : name) {
      const int key = c >= 'A' && c <= 'Z' ? c - 'A' : 26 + (c - '0');
      Tap(215 + 18 * (key % 6) + 9, 67 + 20 * (key / 6) + 10, wait);
    }
  }
  // From the game: the menu key, a save into a row under a name, and the
  // menu key back to the game.
  void SaveFromGame(int row, const std::string& name, int wait) {
    Key("up", 45);
    MenuSave();
    MenuRow(row, 15);
    MenuType(name, 15);
    MenuOk(30);
    Key("up", wait);
  }

  std::string Text() const { return m_text.str(); }

 private:
  std::ostringstream m_text;
  int m_frame = 0;
};

}  // namespace test
