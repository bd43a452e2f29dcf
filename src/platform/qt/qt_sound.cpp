#include "platform/qt/qt_sound.h"

#include "platform/regular_file.h"
#include "platform/wav_decoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <bit>
#include <chrono>
#include <map>
#include <memory>

namespace quintabble {

namespace {

// A request that waited longer than this for the audio thread (a sound server that takes many
// seconds to answer) belongs to a moment that has passed and is dropped.
constexpr auto kStaleAfter = std::chrono::seconds(1);
// How long closing waits for an audio thread that is stuck in the sound server.
constexpr int kShutdownWaitMs = 2000;
// How long a sink is kept after the end of its sound.
constexpr int kReleaseAfterEndMs = 2000;
// Sound files larger than this are not effects and are not read.
constexpr std::size_t kLargestFile = 32 * 1024 * 1024;

QString keyOf(const std::string& name) { return QString::fromStdString(name).toLower(); }

} // namespace

// Lives on the audio thread and owns everything there: the folder's file list, the sound read
// ahead for its first play, and the sink that is playing with its sound. A sound is read from its
// file each time it is played and let go with its sink: reading and decoding an effect takes well
// under a millisecond, against the tens of milliseconds an audio device takes to start, while
// keeping every sound once heard would hold the whole folder's samples for the rest of the run.
class SoundWorker final : public QObject {
public:
    explicit SoundWorker(std::filesystem::path folder) : m_folder(std::move(folder)) {
        // A sink that has run dry still holds a stream open on the sound server, which keeps the
        // sound card awake; it is let go well after its sound has been heard to the end (never
        // when it turns idle: that happens while the last buffer is still to be heard).
        m_release.setSingleShot(true);
        QObject::connect(&m_release, &QTimer::timeout, this, [this] { stopSound(); });
    }

    ~SoundWorker() override { stopSound(); }

    struct Decoded {
        QString key;
        QString file;
        double seconds = 0;
        QAudioFormat format;
        // 16-bit samples in native byte order; empty if the file is unusable. It points into
        // `bytes`, the file as read, when the file holds them so already; otherwise into `samples`.
        QByteArray pcm;
        std::string bytes;
        std::vector<std::int16_t> samples;
    };
    using Sound = std::shared_ptr<const Decoded>;

    // The sound of that name: the one playing or read ahead if it is that one, else read now.
    Sound sound(const QString& key) {
        if (m_playing && m_playing->key == key) return m_playing;
        if (m_ahead && m_ahead->key == key) return m_ahead;
        return read(key);
    }

    // Reads a sound ahead of its first play; only the latest is kept.
    void readAhead(const QString& key) { m_ahead = sound(key); }

    void play(const std::string& name, std::uint64_t request, std::chrono::steady_clock::time_point askedAt) {
        // A newer request is already on its way, or this one waited too long: it would only be
        // cut off at once, or come too late to fit what is on the screen.
        const auto overtaken = [&] {
            return closing || request != latestRequest.load() ||
                   std::chrono::steady_clock::now() - askedAt > kStaleAfter;
        };
        if (overtaken()) return;

        const QString key = keyOf(name);
        const Sound sound = this->sound(key);
        // A sound read ahead is played once; it is read again should it be asked for later.
        if (m_ahead && m_ahead->key == key) m_ahead.reset();
        // Every request replaces the sound still playing, even one that turns out to be silent.
        // A fresh sink each time: the old one stops at once and the new one starts whole.
        stopSound();
        Outcome outcome{name, sound->file, sound->seconds, false};
        if (!sound->pcm.isEmpty()) {
            // The first call into the audio system is the one that can block.
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (overtaken()) return;
            if (!device.isNull()) {
                m_playing = sound;
                m_buffer = std::make_unique<QBuffer>();
                m_buffer->setData(sound->pcm);
                m_buffer->open(QIODevice::ReadOnly);
                // The device is passed explicitly: without it Qt picks the first sink it knows of
                // rather than the user's default. The sink is left alone when it runs dry; it is
                // only replaced by the next request, so the end of every sound is heard.
                m_sink = std::make_unique<QAudioSink>(device, sound->format);
                m_sink->start(m_buffer.get());
                outcome.started = m_sink->error() == QAudio::NoError;
                m_release.start(static_cast<int>(1000 * sound->seconds) + kReleaseAfterEndMs);
            }
        }
        if (onOutcome && !closing) onOutcome(outcome);
    }

    using Outcome = QtSoundOutput::Outcome;
    std::function<void(const Outcome&)> onOutcome;
    std::atomic<std::uint64_t> latestRequest{0};
    std::atomic<bool> closing{false};

private:
    // The sink reads from the buffer, and the buffer from the sound: they go in that order.
    void stopSound() {
        m_sink.reset();
        m_buffer.reset();
        m_playing.reset();
    }

    Sound read(const QString& key) {
        listFolder();
        auto sound = std::make_shared<Decoded>();
        sound->key = key;
        const auto file = m_files.find(key);
        if (file == m_files.end()) return sound;
        sound->file = QFile::decodeName(QByteArray::fromStdString(file->second.string()));
        // Only a regular file within the size of an effect is read: a named pipe would hang this
        // thread, a link to a device never end. Anything else is a silent sound.
        std::optional<std::string> bytes = readRegularFile(file->second, kLargestFile, WhenLarger::Refuse);
        if (!bytes) return sound;
        const std::optional<WavLayout> layout = readWavLayout(*bytes);
        if (!layout) return sound;
        sound->format.setSampleRate(layout->sampleRate);
        sound->format.setChannelCount(layout->channels);
        sound->format.setSampleFormat(QAudioFormat::Int16);
        sound->seconds = layout->seconds();
        if (layout->sourceBits == 16 && std::endian::native == std::endian::little) {
            // The file holds the samples as the device takes them: they are played from it.
            sound->bytes = std::move(*bytes);
            sound->pcm = QByteArray::fromRawData(sound->bytes.data() + layout->dataOffset,
                                                 static_cast<qsizetype>(layout->dataBytes()));
        } else if (std::optional<PcmSound> pcm = decodeWav(*bytes)) {
            sound->samples = std::move(pcm->samples);
            sound->pcm = QByteArray::fromRawData(reinterpret_cast<const char*>(sound->samples.data()),
                                                 static_cast<qsizetype>(sound->samples.size() * sizeof(std::int16_t)));
        }
        return sound;
    }

    // The folder is listed once; names are matched without regard to letter case.
    void listFolder() {
        if (m_listed) return;
        m_listed = true;
        // Regular files only (a link followed): a named pipe or a device would block the thread on
        // its first read. In name order, so that of two names differing only in case the first wins.
        std::error_code error;
        std::map<QString, std::filesystem::path> byName;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
            std::error_code ignored;
            if (!entry.is_regular_file(ignored)) continue;
            const QString name = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string()));
            if (name.size() > 4 && name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
                byName.emplace(name, entry.path());
        }
        for (const auto& [name, path] : byName) m_files.try_emplace(name.left(name.size() - 4).toLower(), path);
    }

    std::filesystem::path m_folder;
    bool m_listed = false;
    std::map<QString, std::filesystem::path> m_files;
    Sound m_ahead;
    Sound m_playing;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
    QTimer m_release{this};
};

QtSoundOutput::QtSoundOutput(const std::filesystem::path& folder)
    : m_thread(new QThread), m_worker(new SoundWorker(folder)) {
    m_thread->setObjectName(QStringLiteral("sound"));
}

QtSoundOutput::QtSoundOutput(const QString& folder)
    : QtSoundOutput(std::filesystem::path(QFile::encodeName(folder).toStdString())) {}

QtSoundOutput::~QtSoundOutput() { shutDown(); }

bool QtSoundOutput::shutDown() {
    if (m_shutDown) return m_clean;
    m_shutDown = true;
    if (!m_started) {
        delete m_worker;
        delete m_thread;
        return m_clean;
    }
    // Requests still queued are dropped; the worker, with the sink that may be playing, is deleted
    // on its own thread as the thread ends.
    m_worker->closing = true;
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(kShutdownWaitMs))) {
        delete m_thread;
    } else {
        // The thread is stuck in a sound server that does not answer. The program is closing:
        // leave the thread to end on its own rather than wait any longer.
        m_clean = false;
    }
    return m_clean;
}

void QtSoundOutput::startThread() {
    if (m_started) return;
    m_started = true;
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

void QtSoundOutput::play(const std::string& name) {
    if (m_shutDown) return;
    startThread();
    const std::uint64_t request = ++m_worker->latestRequest;
    const auto askedAt = std::chrono::steady_clock::now();
    SoundWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, name, request, askedAt] { worker->play(name, request, askedAt); }, Qt::QueuedConnection);
}

void QtSoundOutput::preload(const std::string& name) {
    if (m_shutDown) return;
    startThread();
    SoundWorker* worker = m_worker;
    const QString key = keyOf(name);
    QMetaObject::invokeMethod(
        worker, [worker, key] { worker->readAhead(key); }, Qt::QueuedConnection);
}

void QtSoundOutput::setOutcomeHandler(std::function<void(const Outcome&)> handler) {
    if (m_shutDown) return;
    m_worker->onOutcome = std::move(handler);
}

} // namespace quintabble
