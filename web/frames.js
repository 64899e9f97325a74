// The frame cycle of the page: a frame only when the session says the next one
// can differ, at most at the chosen rate, none while the tab is hidden. With
// nothing to do it asks for no animation frame at all, until input wakes it.

export class FrameCycle {
    // engine: the C API (engine.js); present(): the pixels to the canvases.
    constructor(engine, present) {
        this.engine = engine;
        this.present = present;
        this.rate = 60; // frames per second; 0: as fast as the machine allows
        this.last = -Infinity;
        this.scheduled = false;
        this.animationFrames = 0; // callbacks, for the page's tests
        this.busy = 0; // milliseconds spent in frames, of them in the model's, and their count
        this.modelBusy = 0;
        this.frames = 0;
        this.tick = this.tick.bind(this);
        document.addEventListener("visibilitychange", () => this.wake());
    }

    setRate(rate) {
        this.rate = rate;
        this.last = -Infinity; // the next frame follows the new pace at once
        this.wake();
    }

    // Something may have changed: a frame is asked for when one is needed.
    wake() {
        if (this.scheduled || document.hidden || !this.engine.call("frame_needed")) return;
        this.scheduled = true;
        const wait = this.rate ? this.last + 1000 / this.rate - performance.now() : 0;
        // Long waits sleep on a timer, not on a callback per display frame.
        if (wait > 20) setTimeout(() => requestAnimationFrame(this.tick), wait - 12);
        else requestAnimationFrame(this.tick);
    }

    tick(now) {
        ++this.animationFrames;
        this.scheduled = false;
        if (document.hidden || !this.engine.call("frame_needed")) return;
        if (this.rate && now - this.last < 1000 / this.rate - 2) return this.wake();
        this.last = now;
        const start = performance.now();
        // Unpaced: as many frames as fit in half a display frame, one shown.
        do {
            this.engine.call("frame");
            ++this.frames;
        } while (!this.rate && performance.now() - start < 8 && this.engine.call("frame_needed"));
        this.modelBusy += performance.now() - start;
        this.present();
        this.busy += performance.now() - start;
        this.wake();
    }
}
