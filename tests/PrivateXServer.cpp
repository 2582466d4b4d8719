/*
 * Starts Xvfb in a child process, which writes its chosen display number to a pipe. The number is
 * read back to form the display name, and Stop ends the child with SIGTERM and reaps it. The two
 * window actions share one helper: it opens a connection to that display, takes the first child of
 * the root window, runs the given X call on it and flushes the call before closing.
 */
#include "tests/PrivateXServer.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace test {

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/Xvfb").c_str(), X_OK) == 0) return true;
  }
  return false;
}

namespace {

bool ActOnFirstWindow(const std::string& display,
                      const std::function<void(::Display*, Window)>& act) {
  ::Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) return false;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  const bool found =
      XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count) &&
      count > 0;
  if (found) {
    act(connection, children[0]);
    // XSync makes the request reach the server before the connection is closed.
    XSync(connection, False);
  }
  if (children != nullptr) XFree(children);
  XCloseDisplay(connection);
  return found;
}

}  // namespace

bool PrivateXServer::Start() {
  int fds[2];
  // A second Start while the child runs fails. The pipe is close-on-exec, so only the copy made in
  // the child reaches Xvfb.
  if (m_pid > 0 || pipe2(fds, O_CLOEXEC) != 0) return false;
  m_pid = fork();
  if (m_pid == 0) {
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const int report = dup(fds[1]);  // the copy stays open across exec
    const std::string fd = std::to_string(report);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
           "800x600x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  // Reads until the number's newline arrives, the write end closes (read returns 0) or 30 s pass
  // with no data.
  while (m_pid > 0 && number.find('\n') == std::string::npos && poll(&ready, 1, 30000) > 0) {
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, size_t(n));
  }
  close(fds[0]);
  // Without a complete line the server counts as not up, and the child is ended and reaped.
  if (number.find('\n') == std::string::npos) {
    Stop();
    return false;
  }
  m_display = ":" + number.substr(0, number.find('\n'));
  return true;
}

void PrivateXServer::Stop() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  waitpid(m_pid, nullptr, 0);
  m_pid = -1;
}

bool PrivateXServer::CutFirstClient() const {
  return ActOnFirstWindow(
      m_display, [](::Display* connection, Window window) { XKillClient(connection, window); });
}

bool PrivateXServer::DestroyFirstWindow() const {
  return ActOnFirstWindow(
      m_display, [](::Display* connection, Window window) { XDestroyWindow(connection, window); });
}

}  // namespace test
