// tour: pictures of the whole game, every screen, range, mission stage, rifle in hand and sight,
// into one folder, each file named after what it shows.
//   tour OUT_DIR [--only PART]... [--jobs n] [--size WxH] [--content DIR] [--list]
// Each stop is a scripted play run by playtest (or a view drawn by scopeshot or worldshot), found beside
// this program; a stop that fails is named with the end of its log, and the others go on.

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tour/stops.h"

namespace fs = std::filesystem;

namespace {

struct Running {
  const talvorek::tour::Stop* Stop;
  fs::path Log;
};

// Starts the stop's program in `out`, its output into `log`; the child's id, or -1.
pid_t Start(const talvorek::tour::Stop& stop, const fs::path& tools, const fs::path& out, const fs::path& work,
            const std::string& content, const std::string& size, const fs::path& log) {
  std::vector<std::string> args;
  if (stop.Script.empty()) {
    args = {(tools / stop.Tool).string(), stop.Scene};
    for (const std::string& a : stop.Args) args.push_back(a);
    if (!size.empty()) args.insert(args.end(), {"--size", size});
  } else {
    const fs::path script = work / (stop.Name + ".play");
    std::ofstream(script) << stop.Script;
    args = {(tools / "playtest").string()};
    if (!content.empty()) args.insert(args.end(), {"--content", content});
    if (stop.Online) args.emplace_back("--online");
    if (!size.empty()) args.insert(args.end(), {"--size", size});
    args.push_back(script.string());
  }
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || chdir(out.c_str()) != 0) _exit(127);
  // The drawing tools have no content option: they find the folder through the environment.
  if (!content.empty() && setenv("TALVOREK_CONTENT", content.c_str(), 1) != 0) _exit(127);
  dup2(fd, 1);
  dup2(fd, 2);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// The pictures a stop takes: the first argument of each screenshot, or the drawing tool's file.
std::vector<std::string> Pictures(const talvorek::tour::Stop& stop) {
  if (stop.Script.empty()) return {stop.Args.front()};
  std::vector<std::string> files;
  std::istringstream in(stop.Script);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command, file;
    if (words >> command >> file && command == "screenshot") files.push_back(file);
  }
  return files;
}

std::string Tail(const fs::path& log, size_t lines) {
  std::ifstream in(log);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  std::string text;
  for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) text += "    " + all[i] + "\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Takes a picture of every screen, range, mission stage, rifle and sight of the game."};
  std::string outName, content, size;
  std::vector<std::string> only;
  int jobs = 3;
  bool list = false;
  app.add_option("OUT_DIR", outName)->required();
  app.add_option("--only", only, "the stops whose names hold this text (all when none is given)");
  app.add_option("--jobs", jobs, "stops played at once")->check(CLI::Range(1, 32));
  app.add_option("--content", content, "the content folder");
  app.add_option("--size", size, "the screen, WxH pixels (the game's 1280x720 otherwise)");
  app.add_flag("--list", list, "name the stops and take no pictures");
  CLI11_PARSE(app, argc, argv);

  std::vector<talvorek::tour::Stop> stops;
  for (talvorek::tour::Stop& s : talvorek::tour::AllStops()) {
    bool wanted = only.empty();
    for (const std::string& part : only) wanted = wanted || s.Name.find(part) != std::string::npos;
    if (wanted) stops.push_back(std::move(s));
  }
  if (stops.empty()) {
    std::fprintf(stderr, "tour: no stop is so named\n");
    return 2;
  }
  if (list) {
    for (const auto& s : stops) std::printf("%s\n", s.Name.c_str());
    return 0;
  }

  const fs::path tools = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path out = fs::absolute(outName);
  const fs::path work = fs::temp_directory_path() / ("tour-" + std::to_string(getpid()));
  fs::create_directories(out);
  fs::create_directories(work);
  if (!content.empty()) content = fs::absolute(content).string();

  std::map<pid_t, Running> running;
  size_t next = 0, failed = 0;
  while (next < stops.size() || !running.empty()) {
    while (next < stops.size() && running.size() < static_cast<size_t>(jobs)) {
      const fs::path log = work / (stops[next].Name + ".log");
      const pid_t pid = Start(stops[next], tools, out, work, content, size, log);
      if (pid < 0) {
        std::fprintf(stderr, "tour: cannot start %s\n", stops[next].Name.c_str());
        ++failed;
      } else {
        running[pid] = {&stops[next], log};
      }
      ++next;
    }
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid < 0) break;
    const auto it = running.find(pid);
    if (it == running.end()) continue;
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (const std::string& file : Pictures(*it->second.Stop)) {
      std::error_code error;
      if (!ok || fs::file_size(out / file, error) > 0) continue;
      std::ofstream(it->second.Log, std::ios::app) << "tour: " << file << " was not written\n";
      ok = false;
    }
    std::printf("%-36s %s\n", it->second.Stop->Name.c_str(), ok ? "ok" : "FAILED");
    if (!ok) {
      ++failed;
      std::printf("%s", Tail(it->second.Log, 12).c_str());
    }
    std::fflush(stdout);
    running.erase(it);
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  std::printf("%zu of %zu stops failed; the pictures are in %s\n", failed, stops.size(), out.c_str());
  return failed == 0 ? 0 : 1;
}
