// What the page says to a screen reader without moving the focus, through
// one polite live region. A region emptied and filled again in the same
// task looks unchanged to the browser, so the sentence comes a moment after
// the clearing. Screen readers also drop an insertion equal to the one
// before it (Orca does), so every other sentence ends in a no-break space,
// which is not spoken: the same message twice is heard twice.
class Announcer {
  constructor(region) {
    this.region = region;
    this.timer = 0;
    this.marked = false;
  }

  clear() {
    clearTimeout(this.timer);
    this.region.textContent = '';
  }

  // sentence: the text, or a function that gives it when it is said.
  announce(sentence) {
    this.clear();
    this.marked = !this.marked;
    this.timer = setTimeout(() => {
      const said = typeof sentence === 'function' ? sentence() : sentence;
      this.region.textContent = this.marked ? `${said}\u00a0` : said;
    }, Announcer.delayMs);
  }
}
// Long enough for the browser to pass the emptied region on first.
Announcer.delayMs = 100;
