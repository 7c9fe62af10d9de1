#pragma once
// The keys that are physically down, told apart from whatever the desktop makes of a hold. A
// key that has not really come up since a window came to the front presses nothing in that
// window: its repeats, and the presses a desktop sends for it, are dropped before any window
// sees them. X sends a held key as release–press pairs that share a timestamp, and the toolkit
// now and then passes a pair on as a real release and a new press; here such a pair is one held
// key. So that the press of a pair can still claim its release, a release from the keyboard
// of a key held longer than a tap reaches the windows a moment late.
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>

class QKeyEvent;

namespace torpi {

class Näppäimistö : public QObject {
public:
    // Watches every key event of the application for as long as it lives.
    explicit Näppäimistö(QObject* parent = nullptr);
    ~Näppäimistö() override;

    // A window came to the front: the keys down now are held from before it.
    void UusiEdessä();

    // Whether `e` goes to `ohjain` as the key's own: a first press always; a repeat only when
    // the key went down on `ohjain`, with the window in front already there.
    bool PainettuOhjaimella(const QKeyEvent& e, const QObject* ohjain) const;

    // Whether a release from the keyboard still waits for the press of its pair, and how long
    // it waits: long enough for a busy machine's event passes, short beside a hold.
    bool Odottaa() const { return !nousut_.empty(); }
    static constexpr int OdotusMs = 200;
    // A key let up sooner than this after its press was tapped, and its release goes on at once:
    // the keyboard's repeats begin later.
    static constexpr std::uint64_t NapautusMs = 100;

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    struct Alhaalla {
        std::uint64_t edessä;      // the front the key went down in
        QPointer<QObject> ohjain;  // what took its first press
        std::uint64_t aika;        // when, by the keyboard's clock
    };
    struct Nousu {
        std::unique_ptr<QKeyEvent> kopio;
        QPointer<QObject> kohde;
        std::uint64_t sarja;
    };

    bool Painui(QObject* kohde, QKeyEvent& e, std::uint64_t avain);
    bool Nousi(QObject* kohde, QKeyEvent& e, std::uint64_t avain);
    // A press that continues a hold: on to the window as a repeat while the key is its own.
    bool Jatkuu(QObject* kohde, const QKeyEvent& e, std::uint64_t avain);
    bool Tuore(std::uint64_t avain) const;
    // The held-back release goes on now; the others' first, to keep the keys in order.
    void Toimita(std::uint64_t avain);
    void ToimitaMuut(std::uint64_t avain);
    void Odota(std::uint64_t avain, std::uint64_t sarja, bool toinen);

    std::uint64_t edessä_ = 0;
    std::uint64_t sarjat_ = 0;
    std::map<std::uint64_t, Alhaalla> alhaalla_;
    std::map<std::uint64_t, Nousu> nousut_;
};

} // namespace torpi
