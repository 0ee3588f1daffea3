"use strict";
// The desktop's beep, as the program sounds it for a refused key.
(function () {
    Object.assign(WebControls.Desktop.prototype, {
        // A short tone for a refused key, counted for tests.
        beep() {
            window.__beeps = (window.__beeps || 0) + 1;
            try {
                const Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) return;
                if (!this.audio) this.audio = new Context();
                const ctx = this.audio;
                const tone = ctx.createOscillator();
                const gain = ctx.createGain();
                tone.type = "square";
                tone.frequency.value = 880;
                gain.gain.setValueAtTime(0.08, ctx.currentTime);
                gain.gain.exponentialRampToValueAtTime(0.0001, ctx.currentTime + 0.08);
                tone.connect(gain).connect(ctx.destination);
                tone.start();
                tone.stop(ctx.currentTime + 0.09);
            } catch (e) {
                // No sound to be had: the count is what is left.
            }
        },
    });
})();
