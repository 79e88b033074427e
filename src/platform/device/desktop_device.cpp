// The desktop facilities: the C library's clock and zone, the user's locale, a random id kept
// in the data directory, and the desktop's opener for web links.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"

namespace eh {

namespace {

constexpr const char* kIdFileName = "device_id";
constexpr size_t kIdBytes = 16;

// The locale of a category as the C library would pick it: LC_ALL, then the category's own
// variable, then LANG; empty values count as unset.
std::string env_locale(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

// "--language" takes a language name ("Korean") as it stands; a locale code ("ko", "pt_BR")
// is mapped like the system locale.
std::string language_choice(const std::string& override_name) {
    if (override_name.empty()) return language_from_locale(env_locale("LC_MESSAGES"));
    bool code = override_name[0] >= 'a' && override_name[0] <= 'z' && !parse_locale(override_name).language.empty();
    return code ? language_from_locale(override_name) : override_name;
}

bool is_id(const std::string& text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string random_id() {
    unsigned char bytes[kIdBytes];
    size_t got = 0;
    while (got < kIdBytes) {
        ssize_t n = getrandom(bytes + got, kIdBytes - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got += static_cast<size_t>(n);
    }
    if (got < kIdBytes) {
        // No kernel entropy source: fall back on the clock and the process id, mixed.
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        uint64_t x = static_cast<uint64_t>(ts.tv_sec) * 1'000'000'007u ^ static_cast<uint64_t>(ts.tv_nsec) ^
                     (static_cast<uint64_t>(getpid()) << 40);
        for (size_t i = 0; i < kIdBytes; ++i) {
            x += 0x9E3779B97F4A7C15ull;
            uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            bytes[i] = static_cast<unsigned char>(z ^ (z >> 31));
        }
    }
    static const char* kHex = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

// A regular file's first 4 KiB. Anything else of that name (a pipe, a device, a folder) is
// opened without waiting and not read: a pipe with no writer would hold start-up forever.
std::string read_file(const std::string& path, bool& not_a_file) {
    std::string text;
    not_a_file = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return text;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        not_a_file = true;
        close(fd);
        return text;
    }
    char buf[256];
    ssize_t n;
    while (text.size() < 4096 && ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0) text.append(buf, static_cast<size_t>(n));
    close(fd);
    return text;
}

// Writes the whole file or nothing: a temporary file, synced, then renamed over the name.
bool write_file_atomically(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == text.size() && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}

// The id made on the first run with this data directory and kept there.
std::string load_or_make_id(const std::string& data_dir) {
    if (data_dir.empty()) {
        log::warn("device: no data directory; the device id lasts for this run only");
        return random_id();
    }
    std::string path = data_dir + "/" + kIdFileName;
    bool not_a_file = false;
    std::string text = read_file(path, not_a_file);
    if (not_a_file) {
        log::warn("device: " + path + " is not a file the game can read; the device id lasts for this run only");
        return random_id();
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (is_id(text)) return text;
    if (!text.empty()) log::warn("device: the stored device id is malformed; making a new one");
    std::string id = random_id();
    if (!write_file_atomically(path, id + "\n"))
        log::warn("device: cannot store the device id in " + data_dir + ": " + std::strerror(errno) +
                  "; it lasts for this run only");
    return id;
}

std::string os_text() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

class DesktopDevice final : public DeviceFacilities {
public:
    DesktopDevice(const std::string& data_dir, const std::string& language_override,
                  const std::string& country_override)
        : language_(language_choice(language_override)),
          country_(country_override.empty() ? region_from_locale(env_locale("LC_MESSAGES")) : country_override),
          culture_(culture_from_locale(env_locale("LC_NUMERIC"))),
          os_(os_text()),
          id_(load_or_make_id(data_dir)) {
        tzset();
    }

    LocalTime local_now() const override {
        long sub_millisecond_ticks = 0;
        return read_clock(sub_millisecond_ticks);
    }

    int64_t local_ticks() const override {
        long sub_millisecond_ticks = 0;
        LocalTime t = read_clock(sub_millisecond_ticks);
        return ticks_from_local(t) + sub_millisecond_ticks;
    }

    std::string system_language() const override { return language_; }
    std::string network_country_code() const override { return country_; }
    NumberCulture number_culture() const override { return culture_; }
    void set_number_culture(const NumberCulture& c) override { culture_ = c; }
    std::string operating_system() const override { return os_; }
    std::string device_model() const override { return "Desktop"; }
    std::string unique_id() const override { return id_; }

    bool open_url(const std::string& url) override {
        if (!is_web_url(url)) {
            log::warn("device: refused to open a link that is not an http or https address");
            return false;
        }
        return spawn_opener(url);
    }

    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

private:
    static LocalTime read_clock(long& sub_millisecond_ticks) {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        tm local{};
        localtime_r(&ts.tv_sec, &local);
        LocalTime t;
        t.year = local.tm_year + 1900;
        t.month = local.tm_mon + 1;
        t.day = local.tm_mday;
        t.hour = local.tm_hour;
        // A leap second reads as the last second of its minute.
        t.minute = local.tm_min;
        t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
        t.millisecond = static_cast<int>(ts.tv_nsec / 1'000'000);
        t.utc_offset_minutes = static_cast<int>(local.tm_gmtoff / 60);
        t.day_of_week = local.tm_wday;
        sub_millisecond_ticks = (ts.tv_nsec % 1'000'000) / 100;
        return t;
    }

    // Runs "xdg-open URL" without a shell. The opener runs in a grandchild so nothing is left to
    // reap; a close-on-exec pipe tells whether the exec itself worked.
    static bool spawn_opener(const std::string& url) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        char program[] = "xdg-open";
        std::string arg = url;
        char* argv[] = {program, arg.data(), nullptr};
        pid_t child = fork();
        if (child < 0) {
            close(fds[0]);
            close(fds[1]);
            log::warn("device: cannot start the link opener");
            return false;
        }
        if (child == 0) {
            close(fds[0]);
            pid_t opener = fork();
            if (opener == 0) {
                execvp(program, argv);
                int err = errno;
                ssize_t ignored = write(fds[1], &err, sizeof err);
                (void)ignored;
                _exit(127);
            }
            _exit(opener < 0 ? 1 : 0);
        }
        close(fds[1]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int err = 0;
        ssize_t n;
        while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        close(fds[0]);
        bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
        if (!started) log::warn("device: cannot start the link opener xdg-open");
        return started;
    }

    std::string language_;
    std::string country_;
    NumberCulture culture_;
    std::string os_;
    std::string id_;
    bool quit_ = false;
};

}  // namespace

std::unique_ptr<DeviceFacilities> make_desktop_device(const std::string& data_dir,
                                                      const std::string& language_override,
                                                      const std::string& country_override) {
    return std::make_unique<DesktopDevice>(data_dir, language_override, country_override);
}

}  // namespace eh
