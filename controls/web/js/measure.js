"use strict";
// What the program asks the page about text: how wide a text is in a font (labels that size
// themselves), and the user's decimal separator.
(function () {
    Object.assign(WebControls.Desktop.prototype, {
        measureText(text, font) {
            if (!this.context) this.context = document.createElement("canvas").getContext("2d");
            // Setting the font parses it, which costs more than the measuring: only a new one.
            if (this.contextFont !== font) {
                this.context.font = font;
                this.contextFont = font;
            }
            return Math.ceil(this.context.measureText(text).width);
        },

        decimalSeparator() {
            if (!this.separator) {
                const text = (1.5).toLocaleString(navigator.language || undefined);
                this.separator = text.length === 3 ? text.codePointAt(1) : 46;
            }
            return this.separator;
        },
    });
})();
