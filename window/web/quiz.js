// The walk's third tab: the quiz. The question over both columns, the four
// options under it, the grade under them; the module keeps the quiz, and
// each key and button asks it for what to show, which is drawn here and
// said through the walk's announcer. A question on a made-up problem is
// converted by the page first, as if typed. A class shares a set by the
// page's address: "#quiz=N" opens the quiz on set N.
class Quiz {
  // newProblem(text) converts a made-up problem as if typed, copy(text,
  // said) copies a text and says `said` once it is copied, converted() is
  // the page's last converted text.
  constructor(walk, { newProblem, copy, converted }) {
    this.walk = walk;
    walk.quiz = this;
    this.newProblem = newProblem;
    this.copy = copy;
    this.lastConverted = converted;
    const part = (id) => walk.element.querySelector(`#${id}`);
    this.parts = {
      tab: part('quiz-tab'), walkTab: part('walk-tab'), practiceTab: part('practice-tab'), set: part('quiz-set'),
      question: part('quiz-question'), note: part('quiz-note'), next: part('quiz-next'),
      copyResult: part('quiz-copy-result'), copyLink: part('quiz-copy-link'),
    };
    this.options = [1, 2, 3, 4].map((n) => part(`quiz-option${n}`));
    this.active = false;
    this.shown = null;
    this.text = '';
    this.listen();
  }

  // Shows the quiz, a new set (of `set`, else a drawn one) whose first
  // question is on `converted` where it can be, with the focus on its
  // first option.
  show(converted, set = 0) {
    this.setMode(true);
    if (!this.walk.open) this.walk.element.show();
    this.text = converted;
    this.options[0].focus({ preventScroll: true });
    this.draw(this.walk.engine.quizStart(converted, set));
    // On a phone the question and the options together, from the walk's
    // top.
    const place = this.walk.element.getBoundingClientRect();
    if (place.top < 0 || place.bottom > window.innerHeight) this.walk.element.scrollIntoView({ block: 'start' });
  }

  // A conversion while the quiz is open: asked about, unless it is the
  // question's own text.
  converted(text) {
    this.text = text;
    this.draw(this.walk.engine.quizConverted(text));
  }

  // The walk's and the practice's parts give way, and back.
  setMode(active) {
    const { parts, walk } = this;
    if (active) {
      walk.practice?.setMode(false);
      walk.move('pause');
    }
    this.active = active;
    walk.element.classList.toggle('quizzing', active);
    parts.tab.setAttribute('aria-selected', String(active));
    parts.walkTab.setAttribute('aria-selected', String(!active && !walk.practice?.active));
    if (active) parts.practiceTab.setAttribute('aria-selected', 'false');
    walk.placeMark();
  }

  // A request by name, as the module takes it.
  request(name) {
    if (name === 'walk') {
      // The walk on the question's text, at the step where the chosen
      // mistake shows.
      if (this.active && this.text) {
        const step = this.shown?.walkStep ?? 1;
        this.walk.show(this.text);
        if (step > 1) this.walk.move(step);
      }
    } else if (name === 'practise') {
      if (this.active) this.walk.practice?.show(this.text);
    } else if (name === 'quiz') {
      if (!this.active) this.show(this.lastConverted());
    } else if (this.active) {
      this.draw(this.walk.engine.quiz(name));
    }
  }

  // A key anywhere in the walk; whether it was the quiz's.
  key(event) {
    if (event.altKey || event.metaKey || event.ctrlKey) return false;
    if (this.active && ['ArrowLeft', 'Home', 'End'].includes(event.key)) return true;
    if (this.active && event.key === 'ArrowRight') {
      this.request('next');
      return true;
    }
    const asked = event.key.length === 1 ? this.walk.engine.quizKey(event.key) : '';
    // Elsewhere, only the quiz's tab key.
    if (!asked || (!this.active && asked !== 'quiz')) return false;
    this.request(asked);
    return true;
  }

  draw(shown) {
    this.shown = shown;
    const { parts, walk } = this;
    // The options hide at the set's end: the focus goes to the next
    // question's button first.
    if (shown.finished && this.options.includes(document.activeElement)) parts.next.focus();
    walk.element.classList.toggle('finished', shown.finished);
    parts.set.textContent = shown.setName;
    parts.question.textContent = shown.question;
    this.options.forEach((option, i) => {
      option.textContent = shown.options[i];
      if (shown.marks[i]) option.dataset.mark = shown.marks[i];
      else delete option.dataset.mark;
    });
    parts.note.textContent = shown.note;
    walk.parts.position.textContent = shown.position;
    walk.announcer.announce(shown.announcement);
    if (shown.problem) this.newProblem(shown.problem);
  }

  // The page's own address with the set's number.
  link() {
    return `${location.href.replace(/#.*$/, '')}${this.shown.fragment}`;
  }

  listen() {
    const { parts } = this;
    parts.tab.addEventListener('click', () => this.request('quiz'));
    this.options.forEach((option, i) => option.addEventListener('click', () => this.request(`option${i + 1}`)));
    parts.next.addEventListener('click', () => this.request('next'));
    parts.copyResult.addEventListener('click', () => this.copy(this.shown.result, this.walk.words.copiedResult));
    parts.copyLink.addEventListener('click', () => this.copy(this.link(), this.walk.words.copiedLink));
  }
}
