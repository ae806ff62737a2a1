// The picture as a round pool of light, added to what lies behind it. SpriteLight prepares the values.
uniform float _blurDis2;     // the squared radius of the core, with the sprite's own radius as 1
uniform float _blurDisDelta; // 1 / (1 - _blurDis2)

void main()
{
    vec2 offset = (vUv - _Rect.xy) / (_Rect.zw - _Rect.xy) * 2.0 - 1.0;
    float light = clamp(1.0 - (dot(offset, offset) - _blurDis2) * _blurDisDelta, 0.0, 1.0);
    fragColor = vec4(texture(_MainTex, vUv).rgb * vColor.rgb * light * light, 0.0);
}
