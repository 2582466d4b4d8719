#pragma once
// A private Xvfb for tests that need a real display server: it picks a free
// display number itself and reports it.
#include <sys/types.h>

#include <string>

namespace test {

// True when an Xvfb program is on the PATH.
bool XvfbInstalled();

class PrivateXServer {
 public:
  PrivateXServer() = default;
  ~PrivateXServer() { Stop(); }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // Starts the server and waits until it takes connections; false when it
  // does not come up.
  bool Start();
  // Ends the server as the system would end it.
  void Stop();
  // Act on the first top-level window, on a private server running one
  // program that program's window; false when there is none. The first
  // cuts the connection of the client that owns it, the second destroys it.
  bool CutFirstClient() const;
  bool DestroyFirstWindow() const;

  // The display name, ":N".
  const std::string& Display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace test
